/*
 * Turns the meteor upgrades into stun time, fall speed, size and centre-burst damage, which the
 * meteors and their explosions read from the director when they need them.
 */
#include "Game/Day/SkillDirector/Meteorite.h"

#include "Game/Day/Enemy.h"

void MeteoriteDirector::setData(std::shared_ptr<SkillAsset> skillAsset) {
    SkillDirector::setData(skillAsset);
    if (!skillAsset) return;
    projectileAsset_ = skillAsset->clone();
    explosionAsset_ = skillAsset->clone();
    refreshStats();
}

std::shared_ptr<SkillAsset> MeteoriteDirector::getCastedAsset(const SkillAsset& original) const {
    return castClone<MeteoriteAsset>(original);
}

void MeteoriteDirector::refreshStats() {
    SkillDirector::refreshStats();
    // Each long-stun upgrade adds one second: 1.5 becomes 2.5.
    stunDuration_ = BASE_STUNNED_DURATION + static_cast<float>(stunBuffDuration_);
    // Works as a speed factor, since the meteor divides its fall time by it: 1.75 after the fast
    // upgrade means a shorter fall.
    falling_ = FALLING_DURATION + fallingBuff_;
}

void MeteoriteDirector::applyUpgrade(const SkillUpgradeAsset& u) {
    SkillDirector::applyUpgrade(u);
    switch (u.id) {
        case UPGRADE_BIG:
            sumRangeBuff_ += 0.8f;
            meteorSizeBuff_ += 0.8f;
            break;
        case UPGRADE_FAST:
            fallingBuff_ += 0.75f;
            sumDamageBuff_ += 0.3f;
            break;
        case UPGRADE_CENTRE:
            damageCenter_ = true;
            // Added to 1 by the centre burst, so one upgrade gives 2.5 times the explosion damage.
            damageExplosion2Buff_ += 1.5f;
            break;
        case UPGRADE_LONG_STUN: ++stunBuffDuration_; break;
        default: break;
    }
    // Runs after the switch because the buffs above change only here, after the base class has
    // handled the upgrade.
    refreshStats();
}

void MeteoriteDirector::placeProjectile(SkillProjectile* projectile, Enemy* enemy) {
    if (!projectile || !enemy) return;
    engine::Transform* t = projectile->transform();
    t->setPosition(enemy->position());
    const float scale = 1 + meteorSizeBuff_;
    t->setLocalScale({scale, scale, scale});
}
