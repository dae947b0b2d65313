/*
 * Each enabling starts a routine that waits, then switches the target on; a target that is gone is
 * skipped.
 */
#include "Kestrum/Utility/SetActiveComponentDelayed.h"

void SetActiveComponentDelayed::onEnable() { startRoutine(enableAfterDelay()); }

void SetActiveComponentDelayed::onDisable() {
    if (inactiveOnDisable && componentToBeActive) componentToBeActive->setEnabled(false);
}

engine::Routine SetActiveComponentDelayed::enableAfterDelay() {
    co_await engine::seconds(delay);
    if (componentToBeActive) componentToBeActive->setEnabled(true);
}
