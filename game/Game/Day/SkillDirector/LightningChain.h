#pragma once
// LightningChain: each shot is a bolt from the hero to the front enemy that strikes it at once,
// hits everything along its length in two short pulses and paralyses what it hits; from the
// struck enemy the chain then jumps on to enemies picked at random. Only the enemy a jump starts
// from is left out of its pick; sub-bolts deal the unbuffed damage and never chain again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Day/EffectLinker.h"
#include "Game/Day/SkillDirector/LightningChainProjectile.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Records/SkillAsset/LightningChainAsset.h"

class LightningChainDirector : public SkillDirector {
public:
    static inline const EffectLinker effectParalyze =
        EffectLinker::make(StatusEffectType::Paralyze, EffectSourceSkill::LightningChain);
    static constexpr float BASE_PARALYZE_EFFECT = 0.5f;
    static constexpr int32_t BASE_EJECTIONS = 3;
    static constexpr int32_t UPGRADE_BURST = 902;
    static constexpr int32_t UPGRADE_JUMPS_A = 905;
    static constexpr int32_t UPGRADE_JUMPS_B = 906;
    static constexpr int32_t UPGRADE_LONG_PARALYZE = 907;
    static constexpr int32_t UPGRADE_WIDE_PARALYZE = 911;
    static constexpr int32_t UPGRADE_JUMPS_C = 912;
    static constexpr float BURST_RANGE_STEP = 0.35f;
    static constexpr int32_t EXTRA_JUMPS = 2;
    static constexpr float WIDE_RANGE_BUFF = 0.4f;

    static LightningChainDirector* instance() { return instance_.get(); }

    engine::Ref<ObjectPooler> subLightningChainPooler;
    std::vector<std::string> listSpriteLightning;  // the bolt's frames

    void setData(std::shared_ptr<SkillAsset> skillAsset) override;
    std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& originalSkillAsset) const override;
    void applyUpgrade(const SkillUpgradeAsset& upgradeAsset) override;
    void refreshStats() override;
    void prepareProjectile(SkillProjectile* projectile) override;

    const std::shared_ptr<SkillAsset>& subProjectileAsset() const { return subProjectileAsset_; }
    const std::shared_ptr<LightningChainProjectileData>& projectileData() const { return projectileData_; }
    float paralyzedEffectDuration() const { return paralyzedEffectDuration_; }
    float paralyzesBuff() const { return paralyzesBuff_; }
    int32_t paralyzesBuffDuration() const { return paralyzesBuffDuration_; }
    // The jumps of a main bolt: its record's ejectionsTimes.
    int32_t ejectionsTimes() const;

    const char* typeName() const override { return "LightningChainDirector"; }

protected:
    void awake() override { instance_ = this; }

private:
    static inline engine::Ref<LightningChainDirector> instance_;
    std::shared_ptr<SkillAsset> subProjectileAsset_;
    std::shared_ptr<LightningChainProjectileData> projectileData_ = std::make_shared<LightningChainProjectileData>();
    float paralyzedEffectDuration_ = BASE_PARALYZE_EFFECT;
    float paralyzesBuff_ = 0;
    int32_t paralyzesBuffDuration_ = 0;
};
