/*
 * A hit throws sparks only when projectileData is set, so a spark's hit skips that step; the kill
 * check runs either way.
 */
#include "Game/Day/SkillDirector/FlameSphereProjectile.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/SkillDirector/FlameSphere.h"

void FlameSphereProjectile::onHitEnemy(Enemy* enemy) {
    FlameSphereDirector* director = FlameSphereDirector::instance();
    if (!director) return;
    if (projectileData) director->checkToGenerateSubProjectile(enemy, projectileData->subProjectileCount);
    director->sparkOnKill(enemy);
}
