/*
 * Drives the missile skill from its data to its shots. setData() clones the skill separately for
 * missiles, bursts and sub-missiles, so that one can be changed without the others. applyUpgrade()
 * alters the counts in projectileData_, which prepareProjectile() shares with main missiles by
 * pointer, so missiles already in flight see later upgrades too. attack() launches the main
 * missile first and fans the extras around its direction.
 */
#include "Game/Day/SkillDirector/ArcaneMissile.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/Hero.h"
#include "Game/Day/SkillDirector/ArcaneMissileProjectile.h"
#include "Helper/GameplayHelper.h"

void ArcaneMissileDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    projectileAsset_ = skillAsset->clone();
    explosionAsset_ = skillAsset->clone();
    subProjectileAsset_ = skillAsset->clone();
    subProjectileAsset_->damageRange = 0;  // sub-missiles never burst
    refreshStats();
}

std::shared_ptr<SkillAsset> ArcaneMissileDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<ArcaneMissileAsset>(original);
}

void ArcaneMissileDirector::refreshStats() {
    SkillDirector::refreshStats();
    // Worked out from the base damage each time, so repeated refreshes do not compound: base 10
    // with a buff of 0.5 gives 15 however often this runs.
    if (subProjectileAsset_ && baseSkillAsset_)
        subProjectileAsset_->damage = baseSkillAsset_->damage * (1 + subProjectileDamageBuff_);
}

void ArcaneMissileDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_FAN_A:
        case UPGRADE_FAN_B: ++extraMissileCount_; break;
        case UPGRADE_SUB_DAMAGE:
            // Assigned, not added: a later upgrade with this id replaces the buff.
            subProjectileDamageBuff_ = u.damageBuff;
            refreshStats();
            break;
        case UPGRADE_SPLIT: projectileData_->splitMissileCount = SPLIT_COUNT; break;
        case UPGRADE_SCATTER:
            // Scatter takes the place of split, so a hit releases 8 missiles in random directions
            // and no aimed ones.
            projectileData_->splitMissileCount = 0;
            projectileData_->scatterMissileCount = SCATTER_COUNT;
            break;
        case UPGRADE_BURST:
            // Only the main missile's clone gets the burst range; the sub-missiles' clone keeps
            // its 0.
            if (projectileAsset_) projectileAsset_->damageRange = BURST_RANGE;
            break;
        default: break;
    }
}

float ArcaneMissileDirector::fanAngle(int32_t i) {
    // Integer division pairs the missiles: i = 0 and 1 share 5 degrees, 2 and 3 share 10; the
    // parity below picks the side.
    const float step = FAN_STEP_DEGREES * static_cast<float>(i / 2 + 1);
    return i % 2 == 0 ? step : -step;
}

void ArcaneMissileDirector::attack(Enemy* enemy) {
    Hero* hero = Hero::instance();
    ObjectPooler* pool = projectilePooler.get();
    if (!pool) return;
    const engine::Vector3 from = hero && hero->shootingPoint ? hero->shootingPoint->position() : transform()->position();
    SkillProjectile* main = pool->pullCastedObjectNSetPosition<SkillProjectile>(from, true);
    if (!main) return;
    launchProjectile(main, enemy);
    if (extraMissileCount_ <= 0) return;
    // Read after the launch, which aims the main missile; the fan angles are measured from that
    // direction.
    const engine::Vector3 base = main->movementDirectionNormalized();
    for (int32_t i = 0; i < extraMissileCount_; ++i) {
        SkillProjectile* extra = pullProjectile();
        placeProjectile(extra, enemy);
        launchProjectileInDirection(extra, GameplayHelper::getDirectionFromBaseAndAngleOffet(base, fanAngle(i)));
    }
}

void ArcaneMissileDirector::prepareProjectile(SkillProjectile* projectile) {
    SkillDirector::prepareProjectile(projectile);
    if (auto* missile = dynamic_cast<ArcaneMissileProjectile*>(projectile)) missile->projectileData = projectileData_;
}
