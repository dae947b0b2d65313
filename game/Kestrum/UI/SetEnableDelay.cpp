/*
 * Switches the listed components off up front and on again from a delayed routine, passing over
 * entries whose ref is empty.
 */
#include "Kestrum/UI/SetEnableDelay.h"

void SetEnableDelay::onValidate() {
    for (const auto& ref : listBehaviour)
        if (engine::Behaviour* b = ref.get()) b->setEnabled(false);
}

void SetEnableDelay::start() { startRoutine(enableAfterDelay()); }

engine::Routine SetEnableDelay::enableAfterDelay() {
    co_await engine::seconds(delay);
    for (const auto& ref : listBehaviour)
        if (engine::Behaviour* b = ref.get()) b->setEnabled(true);
}
