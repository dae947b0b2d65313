#pragma once
// FocusedLaser: each shot fires a beam from the hero at the front enemy. The beam is stretched from
// the hero's shooting point to its end point, follows its target while it lives, swings over to the
// nearest enemy when it dies, and damages what it touches in pulses on the engine clock until they
// are used up. While any beam of the skill lives, the skill's cooldown does not start. Upgrades add
// pulses and weaker sub-beams at random enemies; a hero perk adds two beams to every shot.
#include <cstdint>
#include <memory>

#include "Game/Day/SkillDirector/FocusedLaserProjectile.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Records/SkillAsset/FocusedLaserAsset.h"

class FocusedLaserDirector : public SkillDirector {
public:
    static constexpr int32_t UPGRADE_RANGE = 706;
    static constexpr int32_t UPGRADE_SUB_BEAM = 707;
    static constexpr int32_t UPGRADE_PULSES_A = 708;
    static constexpr int32_t UPGRADE_PULSES_B = 709;
    static constexpr int32_t PULSES_PER_UPGRADE = 15;
    static constexpr float RANGE_STEP = 0.3f;
    static constexpr int32_t EXTRA_BEAMS = 2;

    static FocusedLaserDirector* instance() { return instance_.get(); }

    engine::Ref<ObjectPooler> subProjectilePooler;

    void setData(std::shared_ptr<SkillAsset> skillAsset) override;
    std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& originalSkillAsset) const override;
    void applyUpgrade(const SkillUpgradeAsset& upgradeAsset) override;
    void refreshStats() override;
    void prepareProjectile(SkillProjectile* projectile) override;
    void attack(Enemy* enemy) override;
    void onGameplayFrame() override;

    const std::shared_ptr<FocusedLaserAsset>& subProjectileAsset() const { return subProjectileAsset_; }
    const std::shared_ptr<FocusedLaserProjectileData>& projectileData() const { return projectileData_; }
    int32_t damageTimesBuff() const { return damageTimesBuff_; }
    int32_t subProjectileLeft() const { return subProjectileLeft_; }
    float lastSubProjectileTime() const { return lastSubProjectileTime_; }

    const char* typeName() const override { return "FocusedLaserDirector"; }

protected:
    void awake() override { instance_ = this; }

private:
    void fireSubBeam();

    static inline engine::Ref<FocusedLaserDirector> instance_;
    std::shared_ptr<FocusedLaserAsset> subProjectileAsset_;
    std::shared_ptr<FocusedLaserProjectileData> projectileData_ = std::make_shared<FocusedLaserProjectileData>();
    int32_t damageTimesBuff_ = 0;
    int32_t subProjectileLeft_ = 0;
    float lastSubProjectileTime_ = 0;
};
