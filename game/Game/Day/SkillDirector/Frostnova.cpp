/*
 * Works out the freeze time and circle size that the circles read while they live. Upgrades add to
 * separate buffs, and refreshStats sums them afresh, so repeated calls do not stack. A shot sends
 * the burst through the base class, then pulls the field from its own pool.
 */
#include "Game/Day/SkillDirector/Frostnova.h"

#include "Game/Day/Enemy.h"
#include "Helper/GameplayHelper.h"

void FrostnovaDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    projectileAsset_ = skillAsset->clone();
    explosionAsset_ = skillAsset->clone();
    refreshStats();
}

std::shared_ptr<SkillAsset> FrostnovaDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<FrostnovaAsset>(original);
}

void FrostnovaDirector::refreshStats() {
    SkillDirector::refreshStats();
    // With one freeze and one deep freeze upgrade this is 1 + 1 + 2 = 4 seconds.
    frozenDuration_ = frozenBuff_ + BASE_FROZEN_EFFECT_DURATION + extraFrozenDuration_;
    projectileScale_ = sizeBuff_ + BASE_SCALE + GameplayHelper::gemBuffOutgame().frostnovaDamageRangeBonus();
}

void FrostnovaDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_REPEAT_A:
        // Needs no refresh, since the field reads this count at every hit.
        case UPGRADE_REPEAT_B: ++rangedDamageReleaseCount_; break;
        case UPGRADE_FREEZE:
            frozenBuff_ += 1;
            refreshStats();
            break;
        case UPGRADE_DEEP_FREEZE:
            extraFrozenDuration_ += 2;
            refreshStats();
            break;
        case UPGRADE_SIZE:
            sizeBuff_ += 1;
            refreshStats();
            break;
        default: break;
    }
}

void FrostnovaDirector::placeProjectile(SkillProjectile* projectile, Enemy* enemy) {
    if (!projectile || !enemy) return;
    projectile->transform()->setPosition(enemy->position());
    // Starts at zero so that a reused circle does not appear at its old size before its first
    // growth step.
    projectile->transform()->setLocalScale({0, 0, 0});
}

void FrostnovaDirector::attack(Enemy* enemy) {
    SkillDirector::attack(enemy);
    ObjectPooler* fields = projectilePooler2.get();
    if (!fields || !enemy) return;
    SkillProjectile* field = fields->pullCastedObjectNSetPosition<SkillProjectile>(enemy->position(), true);
    placeProjectile(field, enemy);
    launchProjectile(field, enemy);
}
