/*
 * Hands an entering monster to the callback, even when the collider sits on its child.
 */
#include "Game/Brakkan/PullTrigger.h"

#include "Game/Brakkan/Monster.h"
#include "engine/physics/Contact2D.h"

void PullTrigger::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (Monster* monster = contact.getComponentInParent<Monster>())
        if (onCollideEnemyCallback) onCollideEnemyCallback(monster);
}
