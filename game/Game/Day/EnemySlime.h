/*
 * Declares an enemy that breaks into smaller ones, and the base its boss form builds on.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "Game/Day/Enemy.h"
#include "engine/render/ParticleSystem.h"
#include "Game/Day/EnemyMini.h"

// Splits into minis on death.
class EnemySlime : public Enemy {
public:
    static constexpr int32_t MINI_ENEMY_ID = 201;
    static constexpr float SPLIT_SCATTER = 0.2f;

    void onSpawned() override;
    void die() override;
    int32_t splitCount() const { return splitCount_; }
    const char* typeName() const override { return "EnemySlime"; }

protected:
    void split();
    // Protected so that a subclass can put in its own number after onSpawned() has set 2.
    int32_t splitCount_ = 2;
};
