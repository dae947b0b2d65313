/*
 * Declares an enemy that heals itself once per spawn, with the threshold, amount and length of
 * that healing.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "Game/Day/Enemy.h"
#include "engine/render/ParticleSystem.h"

// One emergency regeneration per life when it drops below 30 %.
class EnemyTreant : public Enemy {
public:
    static constexpr float HEAL_HP_THRESHOLD = 0.3f;
    static constexpr float HEAL_PERCENT = 0.5f;
    static constexpr float HEAL_DURATION = 5.f;

    engine::Ref<engine::ParticleSystem> vfx;

    void onSpawned() override;
    void modifyIncomingDamage(DamageData& damageData) override;
    void updatePerFrame() override;
    void die() override;
    bool hasHealed() const { return hasHealed_; }
    const char* typeName() const override { return "EnemyTreant"; }

private:
    // Set by the hit that starts the healing and cleared in onSpawned(), so a reused enemy can
    // heal again in its next life.
    bool hasHealed_ = false;
    float healStartTime_ = 0;
};
