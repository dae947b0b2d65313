/*
 * Schedules the switch-off at each enabling; the Ref makes the callback do nothing once the object
 * is gone.
 */
#include "Kestrum/Utility/AutoInactiveTimer.h"

#include "Kestrum/Utility/TExtension.h"

void AutoInactiveTimer::onEnable() {
    engine::Ref<engine::GameObject> self(gameObject());
    TExtension::invokeDelayed(this, time, [self] {
        if (self) self->setActive(false);
    });
}
