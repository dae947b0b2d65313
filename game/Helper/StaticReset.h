#pragma once
// The stores keep their state in statics. A restart of the engine in the same process (the test
// fixture, a second boot) must start from what was saved, so each store clears its statics at every
// engine shutdown. `whenRestarted` registers the reset once per store type.
#include <functional>

#include "engine/core/Engine.h"

template <class Store>
void whenRestarted(void (*reset)()) {
    static const bool registered = [reset] {
        engine::Engine::onEveryShutdown(reset);
        return true;
    }();
    (void)registered;
}
