/*
 * Builds a shot from several launches at the same enemy: the base attack, one projectile from the
 * sub pool if that pool is set, and one more base attack for each extra hurricane. Main
 * projectiles share the director's projectileData_, so an upgrade reaches those already flying.
 */
#include "Game/Day/SkillDirector/Hurricane.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/Hero.h"
#include "Game/Day/SkillDirector/HurricaneProjectile.h"

void HurricaneDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    projectileAsset_ = skillAsset->clone();
    subProjectileAsset_ = skillAsset->clone();
    // Changes only the sub record; the main one is its own clone and keeps its range.
    subProjectileAsset_->damageRange = 0;
    refreshStats();
}

std::shared_ptr<SkillAsset> HurricaneDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<HurricaneAsset>(original);
}

void HurricaneDirector::refreshStats() {
    SkillDirector::refreshStats();
    pullForce_ = PULL_FORCE;
}

void HurricaneDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_EXTRA_HURRICANE: ++extraHurricaneCount_; break;
        // Assigned, so taking it again leaves 1, while extra hurricanes add up.
        case UPGRADE_SUB_HURRICANE: projectileData_->subHurricaneCount = 1; break;
        default: break;
    }
}

void HurricaneDirector::prepareProjectile(SkillProjectile* projectile) {
    SkillDirector::prepareProjectile(projectile);
    if (auto* whirlwind = dynamic_cast<HurricaneProjectile*>(projectile)) whirlwind->projectileData = projectileData_;
}

void HurricaneDirector::attack(Enemy* enemy) {
    SkillDirector::attack(enemy);
    if (ObjectPooler* pool = subHurricanePooler.get()) {
        Hero* hero = Hero::instance();
        const engine::Vector3 from = hero && hero->shootingPoint ? hero->shootingPoint->position() : transform()->position();
        launchProjectile(pool->pullCastedObjectNSetPosition<SkillProjectile>(from, true), enemy);
    }
    // Names the base version because plain attack() would call this override again without end.
    // With a count of 2, a shot makes three base attacks but one sub launch.
    for (int32_t i = 0; i < extraHurricaneCount_; ++i) SkillDirector::attack(enemy);
}
