#pragma once
// Frostnova: each shot raises two frost circles on the target. The burst grows to full size in a
// tenth of a second, damages and freezes every enemy it touches on the way and vanishes; the field
// of the same size stays and pulses `damageTimes` times on the engine clock, damaging and freezing
// the enemies inside at each pulse. Upgrades lengthen the freeze, enlarge both circles and make each
// field hit repeat.
#include <cstdint>
#include <memory>

#include "Game/Day/EffectLinker.h"
#include "Records/SkillAsset/FrostnovaAsset.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillExplosion.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Game/Day/SkillDirector/SkillPulse.h"

class FrostnovaDirector : public SkillDirector {
public:
    static constexpr EffectLinker frozenEffect = EffectLinker::make(StatusEffectType::Frozen, EffectSourceSkill::Frostnova);
    static constexpr float BASE_FROZEN_EFFECT_DURATION = 1.f;
    static constexpr float SCALE_UP_DURATION = 0.1f;
    static constexpr float BASE_SCALE = 1.f;
    static constexpr int32_t UPGRADE_REPEAT_A = 802;
    static constexpr int32_t UPGRADE_REPEAT_B = 811;
    static constexpr int32_t UPGRADE_FREEZE = 803;
    static constexpr int32_t UPGRADE_DEEP_FREEZE = 809;
    static constexpr int32_t UPGRADE_SIZE = 810;

    static FrostnovaDirector* instance() { return instance_.get(); }
    // The size both circles grow to, set by the scene's director.
    static float projectileScale() { return projectileScale_; }

    engine::Ref<ObjectPooler> projectilePooler2;  // the fields; projectilePooler holds the bursts

    void setData(std::shared_ptr<SkillAsset> skillAsset) override;
    std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& originalSkillAsset) const override;
    void applyUpgrade(const SkillUpgradeAsset& upgradeAsset) override;
    void refreshStats() override;
    void attack(Enemy* enemy) override;
    void placeProjectile(SkillProjectile* projectile, Enemy* enemy) override;

    float frozenDuration() const { return frozenDuration_; }
    float frozenBuff() const { return frozenBuff_; }
    float extraFrozenDuration() const { return extraFrozenDuration_; }
    float sizeBuff() const { return sizeBuff_; }
    int32_t rangedDamageReleaseCount() const { return rangedDamageReleaseCount_; }

    const char* typeName() const override { return "FrostnovaDirector"; }

protected:
    void awake() override { instance_ = this; }

private:
    static inline engine::Ref<FrostnovaDirector> instance_;
    static inline float projectileScale_ = BASE_SCALE;
    float frozenDuration_ = BASE_FROZEN_EFFECT_DURATION;
    float frozenBuff_ = 0;
    float extraFrozenDuration_ = 0;
    float sizeBuff_ = 0;
    int32_t rangedDamageReleaseCount_ = 0;
};

// Growing to the director's circle size over SCALE_UP_DURATION of the day clock.
class FrostnovaCircle : public SkillProjectile {
public:
    engine::Ref<engine::CircleCollider2D> frostnovaCollider;
    float scaleUpTime() const { return scaleUpTime_; }

protected:
    void grow();
    void freeze(Enemy* enemy) const;
    float scaleUpTime_ = 0;
};

// The burst: on from its launch until the first step after it has grown.
class FrostnovaProjectile1 : public FrostnovaCircle {
public:
    void attack(engine::Vector3 direction) override;
    void onGameplayFrame() override;
    void hitEnemy(Enemy* enemy) override;
    void returnToPool() override;

    const char* typeName() const override { return "FrostnovaProjectile1"; }
};

// The field: pulses its record's `damageTimes` on the engine clock.
class FrostnovaProjectile2 : public FrostnovaCircle {
public:
    void attack(engine::Vector3 direction) override;
    void onGameplayFrame() override;
    void hitEnemy(Enemy* enemy) override;
    void onHitEnemy(Enemy* enemy) override;
    void returnToPool() override;

    int32_t pulsesLeft() const { return pulse_.pulsesLeft; }
    float lastPulseTime() const { return pulse_.lastPulseTime; }
    bool isLaunched() const { return isLaunched_; }

    const char* typeName() const override { return "FrostnovaProjectile2"; }

private:
    SkillPulse pulse_;
    bool isLaunched_ = false;
};

class FrostnovaExplosion : public SkillExplosion {
public:
    const char* typeName() const override { return "FrostnovaExplosion"; }
};
