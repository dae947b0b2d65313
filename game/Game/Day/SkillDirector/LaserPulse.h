#pragma once
// LaserPulse: each shot fires a beam from the hero toward the target; the beam stays where it was
// fired and switches its hit area on in short pulses on the day clock, damaging and slowing what
// lies in it. With an upgrade every shot is followed by a burst of small sub-pulses at random enemies.
#include <cstdint>
#include <memory>

#include "Game/Day/SkillDirector/LaserPulseProjecttile.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Records/SkillAsset/LaserPulseAsset.h"

class LaserPulseDirector : public SkillDirector {
public:
    static constexpr float SLOW_LASER_PULSE_DURATION = 1.f;
    static constexpr int32_t SUB_DAMAGE_TIMES = 3;
    static constexpr float SUB_DAMAGE_INTERVAL = 0.18f;
    static constexpr float SUB_RELEASE_INTERVAL = 0.2f;
    static constexpr int32_t SUB_SPREAD_DEGREES = 45;  // a sub-pulse without a target: within this of up
    static constexpr int32_t UPGRADE_DOUBLE_PULSES = 605;
    static constexpr int32_t UPGRADE_MORE_PULSES_A = 606;
    static constexpr int32_t UPGRADE_MORE_PULSES_B = 611;
    static constexpr int32_t UPGRADE_SLOW = 607;
    static constexpr int32_t UPGRADE_WIDE = 608;
    static constexpr int32_t UPGRADE_SUB_PULSES = 609;
    static constexpr int32_t UPGRADE_DAMAGE_TAKEN = 610;

    static LaserPulseDirector* instance() { return instance_.get(); }

    engine::Ref<ObjectPooler> subLaserPulsePooler;

    void setData(std::shared_ptr<SkillAsset> skillAsset) override;
    std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& originalSkillAsset) const override;
    void onGameplayFrame() override;
    void attack(Enemy* enemy) override;
    void placeProjectile(SkillProjectile* projectile, Enemy* enemy) override;
    void prepareProjectile(SkillProjectile* projectile) override;
    void applyUpgrade(const SkillUpgradeAsset& upgradeAsset) override;
    void refreshStats() override;

    const std::shared_ptr<LaserPulseAsset>& subProjectileAsset() const { return subProjectileAsset_; }
    const std::shared_ptr<LaserPulseProjectileData>& projectileData() const { return projectileData_; }
    float sizeBuff() const { return sizeBuff_; }
    int32_t damageTimesBuff() const { return damageTimesBuff_; }
    int32_t damageTimesInstanceBuff() const { return damageTimesInstanceBuff_; }
    float slowLaserPulseBuff() const { return slowLaserPulseBuff_; }
    int32_t subProjectileLeft() const { return subProjectileLeft_; }
    // Stored by their upgrade; no hit of this skill reads them.
    float damageTakenBoostPercent() const { return damageTakenBoostPercent_; }
    float damageTakenBoostDuration() const { return damageTakenBoostDuration_; }

    const char* typeName() const override { return "LaserPulseDirector"; }

protected:
    void awake() override { instance_ = this; }

private:
    void releaseSubPulse();

    static inline engine::Ref<LaserPulseDirector> instance_;
    std::shared_ptr<LaserPulseAsset> subProjectileAsset_;
    std::shared_ptr<LaserPulseProjectileData> projectileData_ = std::make_shared<LaserPulseProjectileData>();
    float sizeBuff_ = 0;
    int32_t damageTimesBuff_ = 0;
    int32_t damageTimesInstanceBuff_ = 0;
    float slowLaserPulseBuff_ = 0;
    float lastSubProjectileTime_ = 0;
    int32_t subProjectileLeft_ = 0;
    float damageTakenBoostPercent_ = 0;
    float damageTakenBoostDuration_ = 0;
};
