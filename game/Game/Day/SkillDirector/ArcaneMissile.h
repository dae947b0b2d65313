#pragma once
// ArcaneMissile: each shot is a missile from the hero at the front target, optionally flanked by a
// fan of extra missiles; upgrades make the missiles burst into sub-missiles where they hit.
// Sub-missiles come from their own pool, never split again and never hit the enemy they came from.
#include <cstdint>
#include <memory>

#include "Game/Day/SkillDirector/ArcaneMissileProjectile.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Records/SkillAsset/ArcaneMissileAsset.h"

class ArcaneMissileDirector : public SkillDirector {
public:
    static constexpr int32_t UPGRADE_FAN_A = 105;
    static constexpr int32_t UPGRADE_FAN_B = 106;
    static constexpr int32_t UPGRADE_SUB_DAMAGE = 110;
    static constexpr int32_t UPGRADE_SPLIT = 111;
    static constexpr int32_t UPGRADE_SCATTER = 113;
    static constexpr int32_t UPGRADE_BURST = 115;
    static constexpr int32_t SPLIT_COUNT = 2;
    static constexpr int32_t SCATTER_COUNT = 8;
    static constexpr float BURST_RANGE = 0.25f;
    static constexpr float FAN_STEP_DEGREES = 5.f;

    static ArcaneMissileDirector* instance() { return instance_.get(); }

    engine::Ref<ObjectPooler> subMissilePooler;

    void setData(std::shared_ptr<SkillAsset> skillAsset) override;
    std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& originalSkillAsset) const override;
    void applyUpgrade(const SkillUpgradeAsset& upgradeAsset) override;
    void refreshStats() override;
    void attack(Enemy* enemy) override;
    void prepareProjectile(SkillProjectile* projectile) override;

    // The angle of the i-th fan missile (from 0): +5, -5, +10, -10, ...
    static float fanAngle(int32_t i);

    int32_t extraMissileCount() const { return extraMissileCount_; }
    const std::shared_ptr<ArcaneMissileProjectileData>& projectileData() const { return projectileData_; }
    const std::shared_ptr<SkillAsset>& subProjectileAsset() const { return subProjectileAsset_; }
    float subProjectileDamageBuff() const { return subProjectileDamageBuff_; }

    const char* typeName() const override { return "ArcaneMissileDirector"; }

protected:
    void awake() override { instance_ = this; }

private:
    static inline engine::Ref<ArcaneMissileDirector> instance_;
    int32_t extraMissileCount_ = 0;
    std::shared_ptr<ArcaneMissileProjectileData> projectileData_ = std::make_shared<ArcaneMissileProjectileData>();
    std::shared_ptr<SkillAsset> subProjectileAsset_;
    float subProjectileDamageBuff_ = 0;
};
