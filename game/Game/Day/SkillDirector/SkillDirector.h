#pragma once
// The driver of one hero skill of the day mode: it holds the skill's records, fires on its own
// whenever the cooldown has run out and a target is in the skill's range, follows each base shot
// with extra releases, takes in the upgrades picked at level-ups, turns a base damage into a hit
// with the gem bonuses and a critical roll, and owns the pools of the skill's projectiles and
// explosions. Each skill derives its own director. Times are the day controller's clock.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Shared/DamageData.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Records/SkillAsset/SkillAsset.h"
#include "Helper/GemBuff.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "engine/core/Core.h"

class Enemy;
class SkillProjectile;

struct SkillAttackingData {
    float lastAttackTime = -100;  // so a skill is ready before its first shot
    float lastReleaseTime = 0;
    int32_t remainingReleaseCount = 0;
};

class SkillDirector : public engine::Behaviour, public EventListener<UpgradeSkillEvent> {
public:
    static constexpr float MIN_COOLDOWN_BUFF = -0.9f;
    static constexpr float BASE_CRIT_RATE = 0.05f;
    static constexpr float CRIT_BONUS = 1.5f;
    static constexpr float SPREAD_LOW = -0.05f, SPREAD_HIGH = 0.05f;
    static constexpr float RANDOM_GEM_LOW = -0.2f;
    static constexpr float HIGH_HP_SHARE = 0.7f;
    static constexpr float LOW_WALL_SHARE = 0.3f;
    static constexpr int32_t FIRST_LEVELS = 5;

    // ---- authored on the template ----
    engine::Ref<ObjectPooler> projectilePooler;
    engine::Ref<ObjectPooler> explosionPooler;  // may be empty
    std::vector<int32_t> listAffectedUpgradeAssetId;

    void OnEvent(UpgradeSkillEvent e) override;
    virtual void onGameplayFrame();
    // Stores the run record; each skill then makes its working copies and refreshes them.
    virtual void setData(std::shared_ptr<SkillAsset> skillAsset);
    virtual void launchProjectileInDirection(SkillProjectile* projectile, engine::Vector3 direction);
    virtual void placeProjectile(SkillProjectile* projectile, Enemy* enemy);
    // A clone of the database record as this skill's record class; none when it is of another one.
    virtual std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& originalSkillAsset) const;
    virtual void applyUpgrade(const SkillUpgradeAsset& upgradeAsset);
    virtual void launchProjectile(SkillProjectile* projectile, Enemy* enemy);
    virtual void attack(Enemy* enemy);
    virtual void prepareProjectile(SkillProjectile* projectile);
    // The run record: the cast clone with the magic-book stats written in; none without a clone.
    virtual std::shared_ptr<SkillAsset> applyOutterBuffToSkillAsset(const SkillAsset& originalSkill) const;
    virtual SkillProjectile* pullProjectile();
    virtual void refreshStats();

    void setUnlocked() { isUnlocked_ = true; }
    bool isUnlocked() const { return isUnlocked_; }
    void addToTotalDamage(int32_t damage);
    void increaseShotCount() { ++shotCount_; }
    // Restarts the cooldown from now: a skill whose shots stay on the field holds its next shot
    // while any of them lives.
    void holdCooldown() { attackingData_.lastAttackTime = currentTime(); }
    // The fill of the skill's button: 1 right after a shot, down to 0 when ready.
    float getCooldownProgress() const;
    DamageData applyGemBuff(const Enemy& enemy, float baseDamage) const;
    // The same with a given in-run gem record.
    DamageData applyGemBuff(const Enemy& enemy, float baseDamage, const GemBuffIngame& gem) const;

    const std::shared_ptr<SkillAsset>& baseSkillAsset() const { return baseSkillAsset_; }
    const std::shared_ptr<SkillAsset>& projectileAsset() const { return projectileAsset_; }
    const std::shared_ptr<SkillAsset>& explosionAsset() const { return explosionAsset_; }
    int32_t upgradedLevel() const { return upgradedLevel_; }
    int32_t shotCount() const { return shotCount_; }
    int32_t totalDamage() const { return totalDamage_; }
    const std::vector<engine::Ref<SkillUpgradeAsset>>& listUpgradedAsset() const { return listUpgradedAsset_; }
    const SkillAttackingData& attackingData() const { return attackingData_; }
    float sumDamageBuff() const { return sumDamageBuff_; }
    float sumCooldownBuff() const { return sumCooldownBuff_; }
    float sumRangeBuff() const { return sumRangeBuff_; }
    int32_t sumExtraReleaseCount() const { return sumExtraReleaseCount_; }
    float sumExplosionDamageBuff() const { return sumExplosionDamageBuff_; }
    int32_t sumPenetration() const { return sumPenetration_; }
    float sumMovementSpeedBuff() const { return sumMovementSpeedBuff_; }
    HeroSkillId skillId() const { return baseSkillAsset_ ? baseSkillAsset_->skillId : HeroSkillId::None; }

    const char* typeName() const override { return "SkillDirector"; }

protected:
    void onEnable() override;
    void onDisable() override;
    float currentTime() const;

    std::shared_ptr<SkillAsset> baseSkillAsset_;
    std::shared_ptr<SkillAsset> projectileAsset_;
    std::shared_ptr<SkillAsset> explosionAsset_;
    int32_t upgradedLevel_ = 0;
    int32_t shotCount_ = 0;
    int32_t totalDamage_ = 0;
    std::vector<engine::Ref<SkillUpgradeAsset>> listUpgradedAsset_;
    SkillAttackingData attackingData_;
    float sumDamageBuff_ = 0;
    float sumCooldownBuff_ = 0;
    float sumRangeBuff_ = 0;
    int32_t sumExtraReleaseCount_ = 0;
    float sumExplosionDamageBuff_ = 0;
    int32_t sumPenetration_ = 0;
    float sumMovementSpeedBuff_ = 0;
    bool isUnlocked_ = false;

private:
    engine::Signal<float>::Token frameToken_ = 0;
};

// The clone of `original` as the record class R; none when the clone is of another class.
template <class R>
std::shared_ptr<SkillAsset> castClone(const SkillAsset& original) {
    std::shared_ptr<SkillAsset> copy = original.clone();
    return std::dynamic_pointer_cast<R>(copy) ? copy : nullptr;
}
