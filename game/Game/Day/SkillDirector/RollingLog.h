#pragma once
// RollingLog: each shot sets a log down at the foot of the field, in the lane of the targeted enemy,
// and rolls it straight up. Every ground enemy it meets is hit once (damaged, knocked back, slowed,
// after one upgrade made to take more damage); flying enemies pass over it, and nothing stops it.
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Day/EffectLinker.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Records/SkillAsset/RollingLogAsset.h"

class RollingLogDirector : public SkillDirector {
public:
    static inline const EffectLinker effectSlow = EffectLinker::make(StatusEffectType::Slow, EffectSourceSkill::RollingLog);
    static inline const EffectLinker effectDmgTaken =
        EffectLinker::make(StatusEffectType::DmgTaken, EffectSourceSkill::RollingLog);
    static constexpr float SLOW_EFFECT_PERCENT = 0.6f;
    static constexpr float BASE_KNOCKBACK_SPEED = 0.7f;
    static constexpr float BASE_SLOW_DURATION = 0.5f;
    static constexpr int32_t UPGRADE_DAMAGE_TAKEN = 507;
    static constexpr int32_t UPGRADE_HEAVY = 508;
    static constexpr int32_t UPGRADE_LONG_SLOW = 509;
    static constexpr int32_t UPGRADE_BIG_HEAVY = 512;
    static constexpr int32_t UPGRADE_BIG = 515;

    static RollingLogDirector* instance() { return instance_.get(); }

    std::vector<std::string> listSprite;  // the log's frames

    void setData(std::shared_ptr<SkillAsset> skillAsset) override;
    std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& originalSkillAsset) const override;
    void applyUpgrade(const SkillUpgradeAsset& upgradeAsset) override;
    void refreshStats() override;
    void placeProjectile(SkillProjectile* projectile, Enemy* enemy) override;

    float damageTakenBoostPercent() const { return damageTakenBoostPercent_; }
    float damageTakenBoostDuration() const { return damageTakenBoostDuration_; }
    float knockbackSpeed() const { return knockbackSpeed_; }
    // Stored by its upgrade; no hit reads it.
    float stunChance() const { return stunChance_; }
    float slowDuration() const { return slowDuration_; }
    float sizeBuff() const { return sizeBuff_; }
    float knockbackBuff() const { return knockbackBuff_; }

    const char* typeName() const override { return "RollingLogDirector"; }

protected:
    void awake() override { instance_ = this; }

private:
    static inline engine::Ref<RollingLogDirector> instance_;
    float damageTakenBoostPercent_ = 0;
    float damageTakenBoostDuration_ = 0;
    float knockbackSpeed_ = BASE_KNOCKBACK_SPEED;
    float stunChance_ = 0;
    float slowDuration_ = BASE_SLOW_DURATION;
    float sizeBuff_ = 0;
    float knockbackBuff_ = 0;
};
