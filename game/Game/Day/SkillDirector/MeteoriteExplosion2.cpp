/*
 * Deals the centre burst's raised damage, then stuns the survivors.
 */
#include "Game/Day/SkillDirector/MeteoriteExplosion2.h"

#include "Game/Day/Enemy.h"
#include "Game/Day/SkillDirector/Meteorite.h"

void MeteoriteExplosion2::hitEnemy(Enemy* enemy) {
    auto* director = dynamic_cast<MeteoriteDirector*>(skillDirector_.get());
    if (!director || !explosionAsset_) return;
    engine::Ref<Enemy> target(enemy);
    // Damage 100 with a buff of 1.5 goes into the gem buff as 250. The enemy is dereferenced here,
    // so it must not be null.
    dealDamage(enemy, director->applyGemBuff(*enemy, explosionAsset_->damage * (1 + director->damageExplosion2Buff())));
    if (target) onHitEnemy(enemy);
}

void MeteoriteExplosion2::onHitEnemy(Enemy* enemy) {
    if (MeteoriteDirector* director = MeteoriteDirector::instance(); director && enemy->isAlive())
        enemy->applyEffect(MeteoriteDirector::effectStun, 1, director->stunDuration());
}
