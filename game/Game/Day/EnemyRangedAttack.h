#pragma once
#include <cstdint>
#include <vector>

#include "Game/Day/Enemy.h"
#include "engine/render/ParticleSystem.h"

// Shoots at the wall instead of striking it.
class EnemyRangedAttack : public Enemy {
public:
    engine::Ref<engine::Transform> emissionPoint;

    void attack() override;
    const char* typeName() const override { return "EnemyRangedAttack"; }
};
