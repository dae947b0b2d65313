#pragma once
// A Brakkan monster whose body is a particle swarm: simulated while it moves, held while it stands.
#include "Game/Brakkan/Monster.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

class MonsterParticle : public Monster {
public:
    engine::Ref<engine::ParticleSystem> particleAnimation;
    const char* typeName() const override { return "MonsterParticle"; }

protected:
    void init() override;
    void updateAnimation() override;
};
