#pragma once
// LightningStrike: each shot drops a strike straight onto the target, which is hit at once and
// paralysed briefly; the strike's effect plays for the record's lifetime on the day clock, and with
// an upgrade every strike bursts into an explosion at the struck enemy.
#include <cstdint>
#include <memory>

#include "Game/Day/EffectLinker.h"
#include "Game/Day/SkillDirector/LightningStrikeProjectile.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Records/SkillAsset/LightningStrikeAsset.h"

class LightningStrikeDirector : public SkillDirector {
public:
    static constexpr EffectLinker effectParazlyze =
        EffectLinker::make(StatusEffectType::Paralyze, EffectSourceSkill::LightningStrike);
    static constexpr float BASE_PARALYZED_DURATION = 0.2f;
    static constexpr int32_t UPGRADE_LONG_PARALYSIS = 407;
    static constexpr int32_t UPGRADE_BURST = 408;
    static constexpr float PARALYSIS_STEP = 1.5f;
    static constexpr float BURST_RANGE = 0.3f;

    static LightningStrikeDirector* instance() { return instance_.get(); }

    void setData(std::shared_ptr<SkillAsset> skillAsset) override;
    std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& originalSkillAsset) const override;
    void applyUpgrade(const SkillUpgradeAsset& upgradeAsset) override;
    void refreshStats() override;
    void placeProjectile(SkillProjectile* projectile, Enemy* enemy) override;
    void prepareProjectile(SkillProjectile* projectile) override;

    const std::shared_ptr<LightningStrikeProjectileData>& fixedProjectileData() const { return fixedProjectileData_; }
    float paralyzedBuffDuration() const { return paralyzedBuffDuration_; }

    const char* typeName() const override { return "LightningStrikeDirector"; }

protected:
    void awake() override { instance_ = this; }

private:
    static inline engine::Ref<LightningStrikeDirector> instance_;
    std::shared_ptr<LightningStrikeProjectileData> fixedProjectileData_ = std::make_shared<LightningStrikeProjectileData>();
    float paralyzedBuffDuration_ = 0;
};
