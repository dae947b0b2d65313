#pragma once
// The kinds of day enemy: each changes single steps of Enemy; a template carries one of them and
// the record gives its numbers.
#include <cstdint>
#include <vector>

#include "Game/Enemy.h"
#include "engine/render/ParticleSystem.h"

// Speed bursts: now and then twice as fast for a while.
class EnemyBasilisk : public Enemy {
public:
    static constexpr float BURST_SPEED_DURATION_MIN = 10.f, BURST_SPEED_DURATION_MAX = 20.f;
    static constexpr float NEXT_BURST_MIN = 5.f, NEXT_BURST_MAX = 20.f;
    static constexpr float BURST_SPEED_BUFF = 1.f;

    void onSpawned() override;
    void updatePerFrame() override;
    bool isBursting() const { return isBursting_; }
    float nextBurstTime() const { return nextBurstTime_; }
    float burstDuration() const { return burstDuration_; }
    const char* typeName() const override { return "EnemyBasilisk"; }

private:
    void schedule();
    float nextBurstTime_ = 0;
    bool isBursting_ = false;
    float burstDuration_ = 0;
};

// The small slimes a slime splits into: not pooled, counted by no kill, but they hold back the win.
class EnemyMini : public Enemy {
public:
    void onSpawned() override;
    void die() override;
    const char* typeName() const override { return "EnemyMini"; }
};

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
    int32_t splitCount_ = 2;
};

// A slime that regenerates after every hit and splits into five.
class EnemySlimeBoss : public EnemySlime {
public:
    static constexpr float RECOVER_PERCENT = 0.05f;
    static constexpr float RECOVER_SECONDS = 5.f;
    static constexpr int32_t BOSS_SPLIT_COUNT = 5;

    engine::Ref<engine::ParticleSystem> vfx;

    void onSpawned() override;
    void modifyIncomingDamage(DamageData& damageData) override;
    void updatePerFrame() override;
    const char* typeName() const override { return "EnemySlimeBoss"; }
};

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
    bool hasHealed_ = false;
    float healStartTime_ = 0;
};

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

// Shoots at the wall instead of striking it.
class EnemyRangedAttack : public Enemy {
public:
    engine::Ref<engine::Transform> emissionPoint;

    void attack() override;
    const char* typeName() const override { return "EnemyRangedAttack"; }
};

// The ranged kind's shot: falls straight down on the day clock and strikes the wall with its
// owner's attack, even when the owner died meanwhile.
class EnemyProjectile : public engine::Behaviour {
public:
    static constexpr float SPEED = 5.f;

    engine::Ref<Enemy> owner;
    // The owner's attack when it fired, for a shot that lands after its owner is gone.
    int32_t ownerAttackDamage = 0;

    void setOwner(Enemy* enemy);
    void moveStep();
    const char* typeName() const override { return "EnemyProjectile"; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;

private:
    engine::Signal<float>::Token frameToken_ = 0;
};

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
