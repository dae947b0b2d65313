#pragma once
// Hurricane: each shot sends a pair of whirlwinds from the hero at the front target, one from each
// pool, plus one more per upgrade. A whirlwind damages the enemies it crosses, and its pulling ring
// drags the live enemies inside toward its centre. With upgrade 1301 every hit of a shot's
// whirlwind throws off whirlwinds sideways from the struck enemy; those never throw off more.
#include <cstdint>
#include <memory>

#include "Game/Day/SkillDirector/HurricaneProjectile.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Records/SkillAsset/HurricaneAsset.h"

class HurricaneDirector : public SkillDirector {
public:
    // The pull, in world units per second toward a whirlwind's centre: faster than any walker
    // (0.6 to 1 unit/s), so an enemy caught in a ring is held in it while the whirlwind lasts.
    static constexpr float PULL_FORCE = 1.2f;
    static constexpr int32_t UPGRADE_SUB_HURRICANE = 1301;
    static constexpr int32_t UPGRADE_EXTRA_HURRICANE = 1302;
    // The thrown-off whirlwinds leave square to the striking one's path, alternately left and right.
    static constexpr float SUB_HURRICANE_ANGLE = 90.f;

    static HurricaneDirector* instance() { return instance_.get(); }

    engine::Ref<ObjectPooler> subHurricanePooler;

    void setData(std::shared_ptr<SkillAsset> skillAsset) override;
    std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& originalSkillAsset) const override;
    void applyUpgrade(const SkillUpgradeAsset& upgradeAsset) override;
    void refreshStats() override;
    void attack(Enemy* enemy) override;
    void prepareProjectile(SkillProjectile* projectile) override;

    const std::shared_ptr<SkillAsset>& subProjectileAsset() const { return subProjectileAsset_; }
    float pullForce() const { return pullForce_; }
    int32_t extraHurricaneCount() const { return extraHurricaneCount_; }
    const std::shared_ptr<HurricaneProjectileData>& projectileData() const { return projectileData_; }

    const char* typeName() const override { return "HurricaneDirector"; }

protected:
    void awake() override { instance_ = this; }

private:
    static inline engine::Ref<HurricaneDirector> instance_;
    std::shared_ptr<SkillAsset> subProjectileAsset_;
    float pullForce_ = 0;
    int32_t extraHurricaneCount_ = 0;
    std::shared_ptr<HurricaneProjectileData> projectileData_ = std::make_shared<HurricaneProjectileData>();
};
