/*
 * Reports monsters entering the freeze and pull triggers to the callbacks set on them, places the
 * freeze effect, and switches timed objects off.
 */
#include "Game/Brakkan/HeroWeapons.h"

#include "Game/Brakkan/Monster.h"
#include "engine/physics/Contact2D.h"

void FreezeTrigger::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (Monster* monster = contact.getComponentInParent<Monster>())
        if (onCollideEnemyCallback) onCollideEnemyCallback(monster);
}

void PullTrigger::onTriggerEnter2D(const engine::Contact2D& contact) {
    if (Monster* monster = contact.getComponentInParent<Monster>())
        if (onCollideEnemyCallback) onCollideEnemyCallback(monster);
}

void FreezeImpact::activateAtPosition(engine::Vector3 pos) {
    gameObject()->setActive(true);
    transform()->setPosition(pos);
}

// Started on every enable, so an object that is reused gets its delay again.
void SwitchOffAfter::onEnable() { startRoutine(switchOff(seconds)); }

// The delay is passed by value, so changing seconds does not alter a wait already running.
engine::Routine SwitchOffAfter::switchOff(float after) {
    engine::WaitForSeconds wait(after);
    co_await wait;
    gameObject()->setActive(false);
}
