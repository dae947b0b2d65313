/*
 * Stuns the enemies hit by the main burst, if still alive, for the director's current stun
 * duration.
 */
#include "Game/Day/SkillDirector/MeteoriteExplosion1.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/SkillDirector/Meteorite.h"

void MeteoriteExplosion1::onHitEnemy(Enemy* enemy) {
    if (MeteoriteDirector* director = MeteoriteDirector::instance(); director && enemy->isAlive())
        enemy->applyEffect(MeteoriteDirector::effectStun, 1, director->stunDuration());
}
