#pragma once
#include <cstdint>
#include <vector>

#include "Game/Day/Enemy.h"
#include "engine/render/ParticleSystem.h"

// A shield that blocks the first hits and keeps status effects off while it holds.
class EnemyIcyPuppet : public Enemy {
public:
    static constexpr int32_t SHIELD_BLOCK_COUNT = 6;
    static constexpr float SHIELD_PUNCH_SECONDS = 0.1f;

    engine::Ref<engine::GameObject> shieldObject;
    float shieldPunchScale = 1.2f;

    void onSpawned() override;
    bool tryToBlockAttack() override;
    float getMapSkillEffectFactor(StatusEffectType skillEffect) const override;
    const char* typeName() const override { return "EnemyIcyPuppet"; }
};
