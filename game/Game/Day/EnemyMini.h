#pragma once
#include <cstdint>
#include <vector>

#include "Game/Day/Enemy.h"
#include "engine/render/ParticleSystem.h"

// The small slimes a slime splits into: not pooled, counted by no kill, but they hold back the win.
class EnemyMini : public Enemy {
public:
    void onSpawned() override;
    void die() override;
    const char* typeName() const override { return "EnemyMini"; }
};
