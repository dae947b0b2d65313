/*
 * Sets a living enemy on fire once the upgrade is owned, then checks for kill sparks whether or
 * not the enemy survived.
 */
#include "Game/Day/SkillDirector/FlameSphereExplosion.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/SkillDirector/FlameSphere.h"

void FlameSphereExplosion::onHitEnemy(Enemy* enemy) {
    FlameSphereDirector* director = FlameSphereDirector::instance();
    if (!director) return;
    if (director->willIgniteEnemy() && enemy->isAlive())
        enemy->applyEffect(FlameSphereDirector::effectIgnite, director->igniteDamagePercent(), FlameSphereDirector::IGNITE_SECONDS);
    director->sparkOnKill(enemy);
}
