#pragma once
// FlameSphere: each shot is a fire sphere from the hero at the front target that bursts where it
// hits. Upgrades make every sphere hit throw off sparks at random enemies, make the bursts set
// enemies on fire and make ignited enemies burst when they die; a hero perk adds three sparks for
// every enemy the skill kills. Sparks come from their own pool and leave at their first hit.
#include <cstdint>
#include <memory>

#include "Game/Day/EffectLinker.h"
#include "Game/Day/SkillDirector/FlameSphereProjectile.h"
#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Records/SkillAsset/FlameSphereAsset.h"

class FlameSphereDirector : public SkillDirector, public EventListener<OnEnemyDie> {
public:
    static inline const EffectLinker effectIgnite = EffectLinker::make(StatusEffectType::Ignite, EffectSourceSkill::FlameSphere);
    static constexpr float BASE_IGNITE_DAMAGE_PERCENT = 0.02f;
    static constexpr int32_t BASE_RELEASE_3_SPARK_ON_KILL = 3;
    static constexpr float IGNITE_SECONDS = 6.1f;
    static constexpr int32_t UPGRADE_SPARKS_A = 202;
    static constexpr int32_t UPGRADE_EXPLODE_ON_DEATH = 203;
    static constexpr int32_t UPGRADE_IGNITE = 209;
    static constexpr int32_t UPGRADE_IGNITE_DAMAGE = 212;
    static constexpr int32_t UPGRADE_SPARKS_B = 219;
    static constexpr int32_t SPARK_COUNT = 3;
    static constexpr float IGNITE_DAMAGE_BUFF = 0.03f;

    static FlameSphereDirector* instance() { return instance_.get(); }

    engine::Ref<ObjectPooler> subProjectilePooler;

    void setData(std::shared_ptr<SkillAsset> skillAsset) override;
    std::shared_ptr<SkillAsset> getCastedAsset(const SkillAsset& originalSkillAsset) const override;
    void applyUpgrade(const SkillUpgradeAsset& upgradeAsset) override;
    void refreshStats() override;
    void prepareProjectile(SkillProjectile* projectile) override;
    void OnEvent(UpgradeSkillEvent e) override { SkillDirector::OnEvent(e); }
    void OnEvent(OnEnemyDie e) override;

    // Throws `subProjectileCount` sparks off `enemy`, each at a random other enemy.
    void checkToGenerateSubProjectile(Enemy* enemy, int32_t subProjectileCount);
    // The perk's sparks when `enemy` did not survive a hit of this skill.
    void sparkOnKill(Enemy* enemy);

    const std::shared_ptr<SkillAsset>& subProjectileAsset() const { return subProjectileAsset_; }
    const std::shared_ptr<FlameSphereProjectileData>& projectileData() const { return projectileData_; }
    bool enemyExplodeWhenDie() const { return enemyExplodeWhenDie_; }
    bool willIgniteEnemy() const { return willIgniteEnemy_; }
    float igniteDamagePercent() const { return igniteDamagePercent_; }
    float igniteDamageBuff() const { return igniteDamageBuff_; }

    const char* typeName() const override { return "FlameSphereDirector"; }

protected:
    void awake() override { instance_ = this; }
    void onEnable() override;
    void onDisable() override;

private:
    static inline engine::Ref<FlameSphereDirector> instance_;
    std::shared_ptr<SkillAsset> subProjectileAsset_;
    std::shared_ptr<FlameSphereProjectileData> projectileData_ = std::make_shared<FlameSphereProjectileData>();
    float igniteDamageBuff_ = 0;
    bool enemyExplodeWhenDie_ = false;
    bool willIgniteEnemy_ = false;
    float igniteDamagePercent_ = BASE_IGNITE_DAMAGE_PERCENT;
};
