#pragma once
// Frostnova: each shot raises two frost circles on the target. The burst grows to full size in a
// tenth of a second, damages and freezes every enemy it touches on the way and vanishes; the field
// of the same size stays and pulses `damageTimes` times on the engine clock, damaging and freezing
// the enemies inside at each pulse. Upgrades lengthen the freeze, enlarge both circles and make each
// field hit repeat.
#include <cstdint>
#include <memory>

#include "Game/Day/EffectLinker.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Records/SkillAsset/FrostnovaAsset.h"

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
