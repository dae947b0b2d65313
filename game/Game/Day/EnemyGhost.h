#pragma once
#include <cstdint>
#include <vector>

#include "Game/Day/Enemy.h"
#include "engine/render/ParticleSystem.h"

// Walks down in a zigzag between the two ends of the spawn line.
class EnemyGhost : public Enemy {
public:
    static constexpr float LATERAL_FACTOR = 1.2f;
    static constexpr float SIDE_MARGIN = 0.2f;

    void onSpawned() override;
    engine::Vector3 getMoveDirection() const override { return moveDirection_; }
    void updatePerFrame() override;
    const char* typeName() const override { return "EnemyGhost"; }

private:
    engine::Vector3 moveDirection_{0, -1, 0};
};
