/*
 * Passes the completion action to the step's work, or calls it at once when there is none, so the
 * caller still gets its completion.
 */
#include "Kestrum/Utility/AsyncRunner.h"

#include "engine/core/Log.h"

void AsyncRunner::start(std::function<void()> onComplete) {
    if (!run) {
        engine::Log::error("runner queue: a step has no work to run; it completes at once");
        if (onComplete) onComplete();
        return;
    }
    run(std::move(onComplete));
}
