#pragma once
// A Brakkan monster animated by an armature: its walk clip plays while it moves and stops while it
// stands. (MonsterParticle is the one whose body is a particle swarm.)
#include <string>

#include "Game/Brakkan/Monster.h"

namespace engine {
class ArmatureAnimation;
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
