/*
 * Supplies flame spheres, their explosions and their sparks, each with its own clone of the skill.
 * Upgrades change the shared projectileData_, the ignite values and the explode-on-death flag;
 * prepareProjectile() hands the shared data to main spheres. Sparks come from a separate pool and
 * carry no such data. While enabled, the director also listens for enemy deaths, so that ignited
 * enemies can explode.
 */
#include "Game/Day/SkillDirector/FlameSphere.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/SkillDirector/FlameSphereProjectile.h"
#include "Game/Day/SkillDirector/SkillExplosion.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/Utility/EventRegister.h"

void FlameSphereDirector::onEnable() {
    SkillDirector::onEnable();
    EventRegister::StartEventListener<OnEnemyDie>(this);
}

void FlameSphereDirector::onDisable() {
    SkillDirector::onDisable();
    EventRegister::StopEventListener<OnEnemyDie>(this);
}

void FlameSphereDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    projectileAsset_ = skillAsset->clone();
    explosionAsset_ = skillAsset->clone();
    subProjectileAsset_ = skillAsset->clone();
    // A spark neither bursts nor pierces.
    subProjectileAsset_->damageRange = 0;
    subProjectileAsset_->rangeDamage = 0;
    subProjectileAsset_->penetration = 0;
    refreshStats();
}

std::shared_ptr<SkillAsset> FlameSphereDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<FlameSphereAsset>(original);
}

void FlameSphereDirector::refreshStats() {
    SkillDirector::refreshStats();
    // The buffs are summed before scaling: a base range of 2 with buffs of 0.5 and 0.25 gives 2 *
    // 1.75 = 3.5. Starting from the base asset keeps repeated refreshes from compounding.
    if (explosionAsset_ && baseSkillAsset_)
        explosionAsset_->damageRange = baseSkillAsset_->damageRange *
                                       (1 + sumRangeBuff_ + GameplayHelper::gemBuffOutgame().flameSphereDamageRangeBonus());
    // The buff is added to the base percentage, not multiplied with it.
    igniteDamagePercent_ = igniteDamageBuff_ + BASE_IGNITE_DAMAGE_PERCENT;
}

void FlameSphereDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_SPARKS_A:
        // Each of the two upgrades adds SPARK_COUNT, so having both doubles the number. The data
        // is shared, so spheres already launched see the new count.
        case UPGRADE_SPARKS_B: projectileData_->subProjectileCount += SPARK_COUNT; break;
        case UPGRADE_EXPLODE_ON_DEATH: enemyExplodeWhenDie_ = true; break;
        case UPGRADE_IGNITE: willIgniteEnemy_ = true; break;
        case UPGRADE_IGNITE_DAMAGE:
            igniteDamageBuff_ += IGNITE_DAMAGE_BUFF;
            refreshStats();
            break;
        default: break;
    }
}

void FlameSphereDirector::prepareProjectile(SkillProjectile* projectile) {
    SkillDirector::prepareProjectile(projectile);
    if (auto* sphere = dynamic_cast<FlameSphereProjectile*>(projectile)) sphere->projectileData = projectileData_;
}

void FlameSphereDirector::checkToGenerateSubProjectile(Enemy* enemy, int32_t subProjectileCount) {
    for (int32_t i = 0; i < subProjectileCount; ++i) {
        // The cast gives null both when nothing was pulled and when the pooled object is of
        // another type; either way the remaining sparks are dropped.
        auto* spark = dynamic_cast<FlameSphereProjectile*>(SkillProjectile::pullAtEnemy(subProjectilePooler.get(), enemy));
        if (!spark) return;
        // A pooled sphere may still hold data from earlier use; clearing it before launch keeps
        // the spark from carrying the main sphere's spark count.
        spark->projectileData = nullptr;
        spark->launchAtRandomEnemy(this, subProjectileAsset_, enemy);
    }
}

void FlameSphereDirector::sparkOnKill(Enemy* enemy) {
    // Needs both the gem bonus and a dead enemy, so call this after the damage has been dealt.
    if (GameplayHelper::gemBuffOutgame().flameSphereSparkOnKill() && !enemy->isAlive())
        checkToGenerateSubProjectile(enemy, BASE_RELEASE_3_SPARK_ON_KILL);
}

void FlameSphereDirector::OnEvent(OnEnemyDie e) {
    Enemy* enemy = e.enemy.get();
    // The event does not say what killed the enemy, so any ignited enemy that dies qualifies once
    // the upgrade is taken. The enemy reference may also be empty.
    if (!enemyExplodeWhenDie_ || !enemy || !enemy->isIgnited()) return;
    ObjectPooler* pool = explosionPooler.get();
    if (!pool) return;
    // Pulled at the dead enemy's position; if the pool yields nothing, the death passes without an
    // explosion.
    if (SkillExplosion* explosion = pool->pullCastedObjectNSetPosition<SkillExplosion>(enemy->position(), true))
        explosion->explode(this, nullptr);
}
