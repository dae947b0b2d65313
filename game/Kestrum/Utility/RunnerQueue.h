#pragma once
// Asynchronous steps run strictly one after another. A step (AsyncRunner) is handed a completion
// action and calls it when it is done; the queue then starts the next step, after its delay, and
// runs its completion action once when no step is left.
//
// The queue waits on one started step at a time. The first completion of that step advances the
// queue; repeated completions, and completions of steps the queue no longer waits on (dropped by
// clear and a new enqueue), are ignored, so no step is ever skipped or started twice. Removing the
// running step advances the queue as its completion would. A step enqueued while the queue pauses
// between steps starts when the pause ends, so steps always start the delay apart.
#include <cstdint>
#include <functional>
#include <memory>

#include "Kestrum/Utility/AsyncRunner.h"

class RunnerQueue {
public:
    explicit RunnerQueue(float delay = 0.f);
    ~RunnerQueue();
    RunnerQueue(const RunnerQueue&) = delete;
    RunnerQueue& operator=(const RunnerQueue&) = delete;

    void enqueue(std::shared_ptr<AsyncRunner> runner);
    // Steps in the list, the running one included.
    int32_t count() const;
    void remove(const std::shared_ptr<AsyncRunner>& runner);
    // Drops every step; none is stopped and the completion action stays.
    void clear();
    void setOnComplete(std::function<void()> onComplete);

    float delay() const;

private:
    struct State;
    static void onRunnerComplete(const std::shared_ptr<State>& state, uint64_t ticket);
    static void advance(const std::shared_ptr<State>& state);
    static void startNext(const std::shared_ptr<State>& state);
    std::shared_ptr<State> state_;
};
