/*
 * Adds healing and a larger split to the slime, whose death code it inherits unchanged.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "Game/Day/Enemy.h"
#include "engine/render/ParticleSystem.h"
#include "Game/Day/EnemySlime.h"

// A slime that regenerates after every hit and splits into five.
class EnemySlimeBoss : public EnemySlime {
public:
    static constexpr float RECOVER_PERCENT = 0.05f;
    // Used both as the length given to startHealing() and as the wait before the effect stops, so
    // the two keep step.
    static constexpr float RECOVER_SECONDS = 5.f;
    static constexpr int32_t BOSS_SPLIT_COUNT = 5;

    engine::Ref<engine::ParticleSystem> vfx;

    void onSpawned() override;
    void modifyIncomingDamage(DamageData& damageData) override;
    void updatePerFrame() override;
    const char* typeName() const override { return "EnemySlimeBoss"; }
};
