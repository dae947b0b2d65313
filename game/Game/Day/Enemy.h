#pragma once
// A wave enemy of the day mode. It takes its numbers from its record scaled by the stage, walks
// from the spawn line straight down to the wall, stops when the wall is in its attack range and
// strikes it at a fixed interval, takes damage and timed status effects from the hero's skills, and
// hands itself to the controller when it dies. The kinds (EnemyKinds.h) change single steps.
//
// All its times are on the day controller's clock; it steps once per gameplay frame while enabled.
#include <cstdint>
#include <map>
#include <memory>

#include "Game/Shared/DamageData.h"
#include "Game/Day/EffectLinker.h"
#include "Records/EnemyAsset.h"
#include "Game/Day/EnemyModel.h"
#include "Game/Shared/SkillEffectSingleMapper.h"
#include "Kestrum/UI/ProgressBarNonCanvasSliced.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Contact2D.h"

enum class EnemyState : int32_t { None = 0, Move = 1, Attack = 2 };

class Enemy : public engine::Behaviour {
public:
    static constexpr float KNOCKBACK_DECAY = 5.f;       // per second
    static constexpr float PULL_FADE_SQR = 0.02f;       // a weaker pull stops
    static constexpr float HIT_TINT_SECONDS = 0.3f;
    static constexpr float FIRST_STRIKE_SHARE = 0.3f;   // of the interval already elapsed on reaching the wall
    static constexpr float THORN_SHARE = 0.1f;          // of its attack an enemy takes while the wall ignores strikes
    static constexpr float TICK_SECONDS = 1.f;
    static constexpr const char* TAG_NEAR_WALL = "NearWall";
    static constexpr const char* TAG_SKILL_RANGE = "SkillRange";

    // ---- authored on the template ----
    engine::Ref<engine::BoxCollider2D> colliderAttackRange;
    engine::Ref<EnemyModel> enemyModel;
    engine::Ref<ProgressBarNonCanvasSliced> hpProgressBar;  // may be absent
    std::map<StatusEffectType, engine::Ref<engine::GameObject>> mapSkillEffectMarker;

    // A new life of the kind `enemyId`.
    void setData(int32_t enemyId);
    // Same, with a record given directly.
    void setData(const EnemyAsset& asset);

    virtual float getMapSkillEffectFactor(StatusEffectType skillEffect) const;
    virtual void changeHp(int32_t amount);
    virtual engine::Vector3 getMoveDirection() const { return engine::Vector3{0, -1, 0}; }
    virtual void updateEffectState(StatusEffectType effect);
    virtual void updatePerFrame();
    virtual void attack();
    virtual float getSkillDmgResistanceFactor(SkillClass skillClass) const;
    virtual bool tryToBlockAttack();
    virtual void startHealing(float percent, float duration);
    virtual void die();
    virtual void onSpawned();
    virtual void onHealingFrame();
    virtual void modifyIncomingDamage(DamageData& damageData);

    void takeDamage(DamageData damageData);
    void applyEffect(EffectLinker effectLinker, float valuePercent, float duration);
    void applyEffectStackedValue(EffectLinker effectLinker, float valuePercent, float duration);
    float getEffectValue(StatusEffectType effect) const;
    int32_t getEffectLayerStacked(StatusEffectType effect) const;
    bool isInSkillRange(HeroSkillId skillId) const;
    void setKnockback(float knockbackSpeed) { knockbackSpeed_ = knockbackSpeed; }
    void setPullForce(engine::Vector3 pullForce) {
        pullForce_ = pullForce;
        pullForceDecay_ = pullForce * -1.f;
    }
    void addSpeedBuff(float speedBuffAmount);
    void updateShieldBlockCount(int32_t amount) { blockAttackCount_ += amount; }
    void consumeBlockAttackCount() {
        if (blockAttackCount_ > 0) --blockAttackCount_;
    }
    // The contacts of the attack-range zone (a child of the enemy) with the wall.
    void onAttackRangeEnter(const engine::Contact2D& contact);
    void onAttackRangeExit(const engine::Contact2D& contact);

    const EnemyAsset& enemyAsset() const { return enemyAsset_; }
    int32_t hp() const { return hp_; }
    int32_t maxHp() const { return maxHp_; }
    float hpPercent() const { return hpPercent_; }
    bool isAlive() const { return hp_ > 0; }
    bool isBoss() const { return enemyAsset_.isBoss; }
    int32_t attackDamage() const { return attackDamage_; }
    float attackInterval() const { return attackInterval_; }
    EnemyState state() const { return state_; }
    float currentMovementSpeed() const { return currentMovementSpeed_; }
    float speedBuff() const { return speedBuff_; }
    float knockbackSpeed() const { return knockbackSpeed_; }
    engine::Vector3 pullForce() const { return pullForce_; }
    bool isWallInRange() const { return isWallInRange_; }
    bool isNearWall() const { return isNearWall_; }
    bool isIgnited() const { return isIgnited_; }
    bool isFrostbite() const { return isFrostbite_; }
    bool isFrozen() const { return isFrozen_; }
    bool isParalyzed() const { return isParalyzed_; }
    bool isStunned() const { return isStunned_; }
    bool isBlocked() const { return isFrozen_ || isParalyzed_ || isStunned_; }
    bool hasShield() const { return blockAttackCount_ > 0; }
    int32_t blockAttackCount() const { return blockAttackCount_; }
    int32_t healingAmountPerSecond() const { return healingAmountPerSecond_; }
    float lastHealedTime() const { return lastHealedTime_; }
    float healingEndTime() const { return healingEndTime_; }
    float lastAttackTime() const { return lastAttackTime_; }
    engine::Vector3 position() const { return const_cast<Enemy*>(this)->transform()->position(); }

    const char* typeName() const override { return "Enemy"; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    void onTriggerExit2D(const engine::Contact2D& contact) override;

    void recomputeMovementSpeed();
    void setEffectMarker(StatusEffectType effect, bool active);
    static float now();
    static float frameStep();

    EnemyAsset enemyAsset_;
    int32_t hp_ = 1;
    int32_t maxHp_ = 1;
    float hpPercent_ = 1;
    int32_t attackDamage_ = 0;
    float attackInterval_ = 1;
    EnemyState state_ = EnemyState::None;
    float currentMovementSpeed_ = 0;
    float speedBuff_ = 0;
    float knockbackSpeed_ = 0;
    engine::Vector3 pullForce_{};
    engine::Vector3 pullForceDecay_{};
    bool isWallInRange_ = false;
    bool isNearWall_ = false;
    float lastAttackTime_ = 0;
    bool isAttackPending_ = false;
    float hitTime_ = 0;
    bool isHitting_ = false;
    bool isFrozen_ = false, isParalyzed_ = false, isStunned_ = false, isFrostbite_ = false, isIgnited_ = false;
    float lastIgniteTickTime_ = 0;
    float lastFrostbiteTickTime_ = 0;
    int32_t healingAmountPerSecond_ = 0;
    float lastHealedTime_ = 0;
    float healingEndTime_ = 0;
    int32_t blockAttackCount_ = 0;
    std::map<StatusEffectType, std::unique_ptr<SkillEffectSingleMapper<EffectSourceSkill>>> mapStatusEffect_;
    std::map<HeroSkillId, bool> mapSkillInRange_;
    engine::Signal<float>::Token frameToken_ = 0;

private:
    SkillEffectSingleMapper<EffectSourceSkill>& prepareEffect(EffectLinker effectLinker);
    float effectiveDuration(StatusEffectType effect, float duration) const;
};
