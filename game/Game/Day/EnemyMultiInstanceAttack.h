#pragma once
#include <cstdint>
#include <vector>

#include "Game/Day/Enemy.h"
#include "engine/render/ParticleSystem.h"

// Several strikes per attack, each its own interval after the previous one.
class EnemyMultiInstanceAttack : public Enemy {
public:
    std::vector<float> listInstanceAttackInterval;

    void attack() override;
    void updatePerFrame() override;
    const char* typeName() const override { return "EnemyMultiInstanceAttack"; }

private:
    int32_t instanceIndex_ = 0;
    float instanceTime_ = 0;  // 0 when idle
};
