/*
 * Rolls the log straight up and applies the director's effects to the enemies it hits.
 */
#include "Game/Day/SkillDirector/RollingLogProjectile.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/SkillDirector/RollingLog.h"

void RollingLogProjectile::setMovementDirection(engine::Vector3) { movementDirectionNormalized_ = {0, 1, 0}; }

void RollingLogProjectile::onHitEnemy(Enemy* enemy) {
    RollingLogDirector* director = RollingLogDirector::instance();
    if (!director) return;
    if (director->damageTakenBoostPercent() != 0)
        enemy->applyEffect(RollingLogDirector::effectDmgTaken, director->damageTakenBoostPercent(),
                           director->damageTakenBoostDuration());
    // The exclude list limits the push to one per enemy. The damage-taken effect and the slow
    // stand outside this check, so a repeated hit would apply them again.
    if (!isExcluded(enemy)) {
        enemy->setKnockback(director->knockbackSpeed());
        addEnemyToListExclude(enemy);
    }
    enemy->applyEffect(RollingLogDirector::effectSlow, RollingLogDirector::SLOW_EFFECT_PERCENT, director->slowDuration());
}
