/*
 * Starts a routine at each enabling that waits, then emits the signal.
 */
#include "Kestrum/Utility/DelayedInvoker.h"

void DelayedInvoker::onEnable() { startRoutine(invokeAfterDelay()); }

engine::Routine DelayedInvoker::invokeAfterDelay() {
    co_await engine::seconds(delay);
    callback.emit();
}
