#pragma once
// IceBolt: each shot is an ice bolt from the hero at the front target, with upgrades a fan of bolts
// beside it. A hit knocks the enemy back and freezes it briefly; upgrades add stacking frostbite
// and make a main bolt's first hit shatter into shards that fly on at random enemies. Shards come
// from their own pool, never split and never hit the enemy they came from.
#include <cstdint>
#include <memory>

#include "Game/Day/SkillDirector/IceBoltProjectile.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Records/SkillAsset/IceBoltAsset.h"

class IceBoltDirector : public SkillDirector {
public:
    static constexpr float BASE_KNOCKBACK_SPEED = 0.5f;
    static constexpr float FROSTBITE_DAMAGE_PERCENT = 0.02f;
    static constexpr int32_t MAX_FROSTBITE_STACK = 5;
    static constexpr float BASE_FREEZE_DURATION = 0.3f;
    static constexpr int32_t UPGRADE_LONG_FREEZE = 309;
    static constexpr int32_t UPGRADE_SHATTER = 310;
    static constexpr int32_t UPGRADE_KNOCKBACK = 311;
    static constexpr int32_t UPGRADE_SHARD_DAMAGE = 312;
    static constexpr int32_t UPGRADE_FROSTBITE = 313;
    static constexpr int32_t UPGRADE_SHARD_FROSTBITE = 314;
    static constexpr int32_t UPGRADE_TRIGONAL = 316;
    static constexpr int32_t UPGRADE_FAN = 317;
    static constexpr int32_t SHATTER_COUNT = 3;
    static constexpr int32_t LONG_FREEZE_SECONDS = 2;
    static constexpr float KNOCKBACK_BUFF = 2.f;
    static constexpr float SHARD_DAMAGE_BUFF = 0.8f;
    static constexpr float FROSTBITE_SECONDS = 10.f;

    static IceBoltDirector* instance() { return instance_.get(); }

    engine::Ref<ObjectPooler> subIcePooler;

    void setData(std::shared_ptr<SkillAsset> skillAsset) override;
    std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& originalSkillAsset) const override;
    void applyUpgrade(const SkillUpgradeAsset& upgradeAsset) override;
    void refreshStats() override;
    void prepareProjectile(SkillProjectile* projectile) override;
    void attack(Enemy* enemy) override;

    const std::shared_ptr<IceBoltProjectileData>& fixedProjectileData() const { return fixedProjectileData_; }
    const std::shared_ptr<IceBoltProjectileData>& fixedSubProjectileData() const { return fixedSubProjectileData_; }
    const std::shared_ptr<SkillAsset>& subProjectileAsset() const { return subProjectileAsset_; }
    float subProjectileDamageBuff() const { return subProjectileDamageBuff_; }
    float knockbackBuff() const { return knockbackBuff_; }
    bool hasTrigonalEffect() const { return hasTrigonalEffect_; }
    int32_t extraProjectileCount() const { return extraProjectileCount_; }
    int32_t extraFreezeDuration() const { return extraFreezeDuration_; }

    const char* typeName() const override { return "IceBoltDirector"; }

protected:
    void awake() override { instance_ = this; }

private:
    static inline engine::Ref<IceBoltDirector> instance_;
    std::shared_ptr<IceBoltProjectileData> fixedProjectileData_ = std::make_shared<IceBoltProjectileData>();
    std::shared_ptr<IceBoltProjectileData> fixedSubProjectileData_ = std::make_shared<IceBoltProjectileData>();
    std::shared_ptr<SkillAsset> subProjectileAsset_;
    float subProjectileDamageBuff_ = 0;
    float knockbackBuff_ = 0;
    bool hasTrigonalEffect_ = false;
    int32_t extraProjectileCount_ = 0;
    int32_t extraFreezeDuration_ = 0;
};
