#pragma once
// The day controller's per-frame action: the day mode emits it once per game frame, with that
// frame's step in seconds, while a day game runs; components that move with the day game's clock
// (not the engine's) add their step to it while they are enabled. It is emptied at every engine
// shutdown, which tears objects down without disabling them first.
#include "engine/core/Engine.h"
#include "engine/core/Signal.h"

class DayFrameAction {
public:
    static engine::Signal<float>& signal() {
        static engine::Signal<float> action;
        static const bool registered = [] {
            engine::Engine::onEveryShutdown([] { action.clear(); });
            return true;
        }();
        (void)registered;
        return action;
    }
};
