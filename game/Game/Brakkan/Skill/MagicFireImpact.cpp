/*
 * Places the burst and sets its damage before the trigger goes on, so first contacts use it.
 */
#include "Game/Brakkan/Skill/MagicFireImpact.h"

void MagicFireImpact::activateAtPosition(engine::Vector3 pos, float damage) {
    transform()->setPosition(pos);
    if (DamageTrigger* trigger = damageTrigger.get()) {
        trigger->setDamage(damage);
        trigger->gameObject()->setActive(true);
    }
}
