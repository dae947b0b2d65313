/*
 * Each enabling with a positive lifetime starts a routine that waits it out, then deactivates the
 * object.
 */
#include "Game/TowerDefense/TdFxLifetime.h"

void TdFxLifetime::onEnable() {
    if (seconds > 0) startRoutine(expire(engine::Ref<TdFxLifetime>(this), seconds));
}

engine::Routine TdFxLifetime::expire(engine::Ref<TdFxLifetime> self, float s) {
    co_await engine::seconds(s);
    if (self) self->gameObject()->setActive(false);
}
