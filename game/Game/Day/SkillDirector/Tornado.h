#pragma once
// Tornado: each shot raises a tornado on the target. It wanders from enemy to enemy, hits
// everything inside its damage circle at a fixed rhythm of the day clock and drags the enemies
// inside a wider pulling circle toward its centre. With an upgrade a main tornado, once its ticks
// are spent, grows into a stationary major tornado for twelve more; with one hero's perk every shot
// also raises a sub-tornado on a random enemy.
#include <cstdint>
#include <memory>

#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Records/SkillAsset/TornadoAsset.h"

class TornadoDirector : public SkillDirector {
public:
    static constexpr float BASE_PULL_FORCE = 0.4f;
    static constexpr int32_t SUB_DAMAGE_TIMES = 24;
    static constexpr float SUB_DAMAGE_INTERVAL = 0.3f;
    static constexpr float SUB_DAMAGE_RANGE = 0.3f;
    static constexpr float SUB_DAMAGE_SHARE = 1.5f;  // a sub-tornado hits for the damage divided by this
    static constexpr int32_t UPGRADE_PULL = 1105;
    static constexpr int32_t UPGRADE_TICKS = 1106;
    static constexpr int32_t UPGRADE_MAJOR = 1107;
    static constexpr int32_t UPGRADE_MANY_TICKS = 1108;
    static constexpr int32_t UPGRADE_RADIUS = 1109;

    static TornadoDirector* instance() { return instance_.get(); }

    engine::Ref<ObjectPooler> subTornadoPooler;

    void setData(std::shared_ptr<SkillAsset> skillAsset) override;
    std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& originalSkillAsset) const override;
    void applyUpgrade(const SkillUpgradeAsset& upgradeAsset) override;
    void refreshStats() override;
    void placeProjectile(SkillProjectile* projectile, Enemy* enemy) override;
    // Raises `subProjectileCount` sub-tornadoes, each on a random enemy; `enemy` is not used.
    void checkToGenerateSubTornadoProjectile(Enemy* enemy, int32_t subProjectileCount);

    const std::shared_ptr<TornadoAsset>& subProjectileAsset() const { return subProjectileAsset_; }
    float pullForce() const { return pullForce_; }
    float radiusBuff() const { return radiusBuff_; }
    bool majorTornado() const { return majorTornado_; }
    float damageTimesBuff() const { return damageTimesBuff_; }
    float pullForceBuff() const { return pullForceBuff_; }

    const char* typeName() const override { return "TornadoDirector"; }

protected:
    void awake() override { instance_ = this; }

private:
    static inline engine::Ref<TornadoDirector> instance_;
    std::shared_ptr<TornadoAsset> subProjectileAsset_;
    float pullForce_ = BASE_PULL_FORCE;
    float radiusBuff_ = 0;
    bool majorTornado_ = false;
    float damageTimesBuff_ = 0;
    float pullForceBuff_ = 0;
};
