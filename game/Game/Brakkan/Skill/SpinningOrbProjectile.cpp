/*
 * Places an orb at a local position and hands its trigger the damage.
 */
#include "Game/Brakkan/Skill/SpinningOrbProjectile.h"

void SpinningOrbProjectile::activateAtPosition(engine::Vector3 localPos, float damage) {
    transform()->setLocalPosition(localPos);
    if (DamageTrigger* trigger = damageTrigger.get()) trigger->setDamage(damage);
}
