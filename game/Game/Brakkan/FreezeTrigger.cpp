/*
 * Looks for a Monster from the touched collider upwards and hands it to the callback, if set.
 */
#include "Game/Brakkan/FreezeTrigger.h"

#include "Game/Brakkan/Monster.h"
#include "engine/physics/Contact2D.h"

void FreezeTrigger::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (Monster* monster = contact.getComponentInParent<Monster>())
        if (onCollideEnemyCallback) onCollideEnemyCallback(monster);
}
