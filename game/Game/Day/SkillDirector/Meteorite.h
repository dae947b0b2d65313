#pragma once
// Meteorite: each shot calls a meteor down on the spot where the targeted enemy stands. It falls
// for its effect's lifetime (shorter with upgrades), and `explosionDelay` after landing it bursts
// once where it fell, damaging and stunning every enemy in the radius; with an upgrade a stronger
// centre burst goes off at the same spot. All on the day clock, so a paused day holds the meteor.
#include <cstdint>
#include <memory>

#include "Game/Day/EffectLinker.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Records/SkillAsset/MeteoriteAsset.h"

class MeteoriteDirector : public SkillDirector {
public:
    static inline const EffectLinker effectStun = EffectLinker::make(StatusEffectType::Stun, EffectSourceSkill::Meteorite);
    static constexpr float BASE_STUNNED_DURATION = 1.5f;
    static constexpr float FALLING_DURATION = 1.0f;
    static constexpr int32_t UPGRADE_BIG = 1008;
    static constexpr int32_t UPGRADE_FAST = 1009;
    static constexpr int32_t UPGRADE_CENTRE = 1010;
    static constexpr int32_t UPGRADE_LONG_STUN = 1011;

    static MeteoriteDirector* instance() { return instance_.get(); }

    engine::Ref<ObjectPooler> explosionPooler2;  // the centre bursts

    void setData(std::shared_ptr<SkillAsset> skillAsset) override;
    std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& originalSkillAsset) const override;
    void applyUpgrade(const SkillUpgradeAsset& upgradeAsset) override;
    void refreshStats() override;
    void placeProjectile(SkillProjectile* projectile, Enemy* enemy) override;

    float stunDuration() const { return stunDuration_; }
    float falling() const { return falling_; }
    bool damageCenter() const { return damageCenter_; }
    float damageExplosion2Buff() const { return damageExplosion2Buff_; }
    int32_t stunBuffDuration() const { return stunBuffDuration_; }
    float fallingBuff() const { return fallingBuff_; }
    float meteorSizeBuff() const { return meteorSizeBuff_; }

    const char* typeName() const override { return "MeteoriteDirector"; }

protected:
    void awake() override { instance_ = this; }

private:
    static inline engine::Ref<MeteoriteDirector> instance_;
    float stunDuration_ = BASE_STUNNED_DURATION;
    float falling_ = FALLING_DURATION;
    bool damageCenter_ = false;
    float damageExplosion2Buff_ = 0;
    int32_t stunBuffDuration_ = 0;
    float fallingBuff_ = 0;
    float meteorSizeBuff_ = 0;
};
