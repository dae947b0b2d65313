/*
 * Moves the blast and sets its damage before switching the trigger on, so contacts made on
 * activation use the new value.
 */
#include "Game/Brakkan/Skill/BlackHoleImpact.h"

void BlackHoleImpact::activateAtPosition(engine::Vector3 pos, float damage) {
    transform()->setPosition(pos);
    if (DamageTrigger* trigger = damageTrigger.get()) {
        trigger->setDamage(damage);
        trigger->gameObject()->setActive(true);
    }
}
