#pragma once
// One asynchronous step of a RunnerQueue: it is handed a completion action and calls it when done.
#include <functional>

class AsyncRunner {
public:
    using DLG_Run = std::function<void(std::function<void()> onComplete)>;

    explicit AsyncRunner(DLG_Run run) : run(std::move(run)) {}
    virtual ~AsyncRunner() = default;
    AsyncRunner(const AsyncRunner&) = delete;
    AsyncRunner& operator=(const AsyncRunner&) = delete;

    // Runs the step's work, handing it onComplete. A step without work reports that and completes.
    virtual void start(std::function<void()> onComplete);

    DLG_Run run;
};
