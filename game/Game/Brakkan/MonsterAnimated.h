#pragma once
// Monsters whose look moves with them: one animated by an armature (walk clip while it moves, stopped
// while it stands), one whose body is a particle swarm (simulated while it moves, held while it stands).
#include <string>

#include "Game/Brakkan/Monster.h"

namespace engine {
class ArmatureAnimation;
class ParticleSystem;
}  // namespace engine

class MonsterDB : public Monster {
public:
    std::string idleAnimation = "idle";
    std::string moveAnimation = "walk";
    float animTimeScale = 1.f;
    engine::Ref<engine::ArmatureAnimation> dbAnimator;
    const char* typeName() const override { return "MonsterDB"; }

protected:
    void init() override;
    void updateAnimation() override;
};

class MonsterParticle : public Monster {
public:
    engine::Ref<engine::ParticleSystem> particleAnimation;
    const char* typeName() const override { return "MonsterParticle"; }

protected:
    void init() override;
    void updateAnimation() override;
};
