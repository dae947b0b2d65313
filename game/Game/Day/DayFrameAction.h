#pragma once
// The day mode's per-frame action (GameController::onGameplayFrame): the day controller emits it
// once per gameplay frame, with that frame's step on the day clock, and not while the run is
// paused. Components that move with the day clock (not the engine's) add their step to it while
// they are enabled. It is emptied at every engine shutdown, which tears objects down without
// disabling them first.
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
