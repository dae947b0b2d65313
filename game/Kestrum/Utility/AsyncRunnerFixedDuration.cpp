/*
 * Starts the work first and then the wait; a step without work still waits its full duration
 * before completing.
 */
#include "Kestrum/Utility/AsyncRunnerFixedDuration.h"

#include "Kestrum/Utility/RunnerDelay.h"

void AsyncRunnerFixedDuration::start(std::function<void()> onComplete) {
    if (run) run(nullptr);
    afterDelayOnRoot(duration, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}
