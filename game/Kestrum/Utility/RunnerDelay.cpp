/*
 * Runs an action after a wait, as a coroutine on the start-up root.
 */
#include "Kestrum/Utility/RunnerDelay.h"

#include "Kestrum/Utility/InitScript.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace {
// The parameters are taken by value because the coroutine resumes after its caller has returned;
// references could dangle by then.
engine::Routine waitThen(float seconds, std::function<void()> then) {
    co_await engine::seconds(seconds);
    if (then) then();
}
}  // namespace

void afterDelayOnRoot(float seconds, std::function<void()> then) {
    if (InitScript* root = InitScript::instance().get()) {
        root->startRoutine(waitThen(seconds, std::move(then)));
        return;
    }
    engine::Log::error("runner queue: no start-up root to wait on; the next step starts without its delay");
    then();
}
