/*
 * Keeps the strike skill's assets and paralysis time up to date and readies each strike before it
 * attacks. The strikes share one data object with the director, so refreshStats() also reaches
 * those already in play.
 */
#include "Game/Day/SkillDirector/LightningStrike.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/SkillDirector/LightningStrikeProjectile.h"

void LightningStrikeDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    // Separate clones let the strike and its burst carry different ranges without changing the
    // asset passed in. They must exist before refreshStats() writes to them.
    projectileAsset_ = skillAsset->clone();
    explosionAsset_ = skillAsset->clone();
    refreshStats();
}

std::shared_ptr<SkillAsset> LightningStrikeDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<LightningStrikeAsset>(original);
}

void LightningStrikeDirector::refreshStats() {
    SkillDirector::refreshStats();
    // Computed from the base asset each time, so repeated refreshes do not compound: range 2 with
    // a buff of 0.5 stays at 3.
    if (explosionAsset_ && baseSkillAsset_) explosionAsset_->damageRange = baseSkillAsset_->damageRange * (1 + sumRangeBuff_);
    fixedProjectileData_->paralyzedDuration = paralyzedBuffDuration_ + BASE_PARALYZED_DURATION;
}

void LightningStrikeDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_LONG_PARALYSIS:
            // One step lengthens the paralysis from 0.2 to 1.7 seconds once refreshStats() has
            // run.
            paralyzedBuffDuration_ += PARALYSIS_STEP;
            refreshStats();
            break;
        case UPGRADE_BURST:
            // From now on a strike bursts whenever the record has an area damage.
            if (projectileAsset_) projectileAsset_->damageRange = BURST_RANGE;
            break;
        default: break;
    }
}

void LightningStrikeDirector::placeProjectile(SkillProjectile* projectile, Enemy* enemy) {
    if (projectile && enemy) projectile->transform()->setPosition(enemy->position());
}

void LightningStrikeDirector::prepareProjectile(SkillProjectile* projectile) {
    SkillDirector::prepareProjectile(projectile);
    if (auto* strike = dynamic_cast<LightningStrikeProjectile*>(projectile)) {
        strike->projectileData = fixedProjectileData_;
        // A strike from the pool still holds the effect time of its last use; zero plays the
        // effect from its start.
        strike->vfxTime = 0;
    }
}
