/*
 * Ends a flying object by counting hits: awake wires the trigger's callback, aim loads damage and
 * count before a flight, and onHitMonster spends the count.
 */
#include "Game/Brakkan/Skill/PassingProjectile.h"

#include "Game/Brakkan/Monster.h"

void PassingProjectile::awake() {
    engine::Ref<PassingProjectile> self(this);
    if (DamageTrigger* trigger = damageTrigger.get())
        trigger->onCollideEnemyCallback = [self](Monster* m) {
            if (PassingProjectile* p = self.get()) p->onHitMonster(m);
        };
}

void PassingProjectile::aim(float damage, int32_t goThroughCount) {
    goThroughLeft = goThroughCount;
    if (DamageTrigger* trigger = damageTrigger.get()) trigger->setDamage(damage);
}

void PassingProjectile::onHitMonster(Monster*) {
    // With a count of 2, two hits pass and the third ends it.
    if (goThroughLeft <= 0) inactivate();
    else --goThroughLeft;
}
