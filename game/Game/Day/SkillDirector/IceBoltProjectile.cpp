/*
 * Applies a bolt's or shard's hit to the enemy: frostbite, freeze and knockback, then for a main
 * bolt the single shatter. Shards are set up here with the director's shard pool and data, and
 * isSubProjectile keeps their own hits from reaching shatter.
 */
#include "Game/Day/SkillDirector/IceBoltProjectile.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/SkillDirector/IceBolt.h"

void IceBoltProjectile::onHitEnemy(Enemy* enemy) {
    if (!projectileData) return;
    const IceBoltProjectileData data = *projectileData;
    // At five layers the hit adds no more frostbite, but it still freezes and knocks back.
    if (enemy->getEffectLayerStacked(StatusEffectType::Frostbite) < IceBoltDirector::MAX_FROSTBITE_STACK &&
        data.frostbiteDuration > 0)
        enemy->applyEffectStackedValue(effectFrostbite, IceBoltDirector::FROSTBITE_DAMAGE_PERCENT, data.frostbiteDuration);
    if (data.freezeDuration > 0) enemy->applyEffect(effectFrozen, 1, data.freezeDuration);
    enemy->setKnockback(data.knockbackSpeed);
    if (!isSubProjectile && !hasSplit && data.subProjectileCount > 0) {
        hasSplit = true;
        shatter(enemy, data.subProjectileCount);
    }
}

void IceBoltProjectile::shatter(Enemy* enemy, int32_t count) {
    IceBoltDirector* director = IceBoltDirector::instance();
    if (!director) return;
    for (int32_t i = 0; i < count; ++i) {
        auto* shard = dynamic_cast<IceBoltProjectile*>(pullAtEnemy(director->subIcePooler.get(), enemy));
        // Getting no shard ends the shatter early; those already launched fly on.
        if (!shard) return;
        shard->projectileData = director->fixedSubProjectileData();
        shard->isSubProjectile = true;
        shard->hasSplit = false;
        shard->launchAtRandomEnemy(director, director->subProjectileAsset(), enemy);
    }
}
