/*
 * Starts a timed routine at each enabling, which ends by deactivating its object.
 */
#include "Game/Brakkan/SwitchOffAfter.h"

void SwitchOffAfter::onEnable() { startRoutine(switchOff(seconds)); }

engine::Routine SwitchOffAfter::switchOff(float after) {
    engine::WaitForSeconds wait(after);
    co_await wait;
    gameObject()->setActive(false);
}
