#pragma once
#include "Kestrum/Utility/AsyncRunner.h"

// A step that completes a fixed time (scaled game time) after it started, whatever its work does.
// Its work gets an empty completion action; the wait runs on the start-up root.
class AsyncRunnerFixedDuration : public AsyncRunner {
public:
    explicit AsyncRunnerFixedDuration(DLG_Run run) : AsyncRunner(std::move(run)) {}
    AsyncRunnerFixedDuration(float duration, DLG_Run run) : AsyncRunner(std::move(run)), duration(duration) {}

    void start(std::function<void()> onComplete) override;

    float duration = 0;
};
