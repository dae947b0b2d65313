#include "Kestrum/Utility/RunnerQueue.h"
#include "Kestrum/Utility/AsyncRunner.h"

#include <algorithm>
#include <vector>

#include "Kestrum/Utility/RunnerDelay.h"
#include "engine/core/Log.h"

struct RunnerQueue::State {
    struct Entry {
        std::shared_ptr<AsyncRunner> runner;
        uint64_t id;
    };
    std::vector<Entry> runners;  // the next to run is the last; new steps go in at the front
    float delay = 0;
    std::function<void()> onComplete;
    uint64_t nextId = 0;
    uint64_t runningEntry = 0;   // the entry whose step was started and is awaited; 0: none
    uint64_t ticket = 0;         // the completion the queue waits for; 0: none
    uint64_t nextTicket = 0;
    bool pausing = false;        // between a completion and the start of the next step
};

RunnerQueue::RunnerQueue(float delay) : state_(std::make_shared<State>()) { state_->delay = delay; }

RunnerQueue::~RunnerQueue() = default;

float RunnerQueue::delay() const { return state_->delay; }

int32_t RunnerQueue::count() const { return static_cast<int32_t>(state_->runners.size()); }

void RunnerQueue::setOnComplete(std::function<void()> onComplete) { state_->onComplete = std::move(onComplete); }

void RunnerQueue::enqueue(std::shared_ptr<AsyncRunner> runner) {
    if (!runner) {
        engine::Log::error("runner queue: an empty step was not queued");
        return;
    }
    State& s = *state_;
    s.runners.insert(s.runners.begin(), State::Entry{std::move(runner), ++s.nextId});
    // Alone in the list: it starts now (a step still awaited from before a clear is superseded),
    // unless the queue is pausing between steps; then it starts when the pause ends.
    if (s.runners.size() == 1 && !s.pausing) startNext(state_);
}

void RunnerQueue::remove(const std::shared_ptr<AsyncRunner>& runner) {
    State& s = *state_;
    const auto it = std::find_if(s.runners.begin(), s.runners.end(),
                                 [&](const State::Entry& e) { return e.runner == runner; });
    if (it == s.runners.end()) return;
    const bool wasRunning = it->id == s.runningEntry && s.ticket != 0;
    s.runners.erase(it);
    if (!wasRunning) return;
    // The running step was dropped: its completion no longer counts, and the queue moves on.
    s.ticket = 0;
    s.runningEntry = 0;
    advance(state_);
}

void RunnerQueue::clear() { state_->runners.clear(); }

void RunnerQueue::onRunnerComplete(const std::shared_ptr<State>& state, uint64_t ticket) {
    State& s = *state;
    if (ticket == 0 || ticket != s.ticket) return;  // a repeated or superseded completion
    s.ticket = 0;
    const auto it = std::find_if(s.runners.begin(), s.runners.end(),
                                 [&](const State::Entry& e) { return e.id == s.runningEntry; });
    if (it != s.runners.end()) s.runners.erase(it);
    s.runningEntry = 0;
    advance(state);
}

void RunnerQueue::advance(const std::shared_ptr<State>& state) {
    if (state->delay == 0.f) {
        startNext(state);
        return;
    }
    state->pausing = true;
    std::weak_ptr<State> weak = state;
    afterDelayOnRoot(state->delay, [weak] {
        if (auto s = weak.lock()) {
            s->pausing = false;
            if (s->ticket == 0) startNext(s);
        }
    });
}

void RunnerQueue::startNext(const std::shared_ptr<State>& state) {
    State& s = *state;
    if (s.runners.empty()) {
        s.ticket = 0;
        s.runningEntry = 0;
        auto done = std::move(s.onComplete);
        s.onComplete = nullptr;
        if (done) done();
        return;
    }
    const State::Entry entry = s.runners.back();
    const uint64_t ticket = ++s.nextTicket;
    s.ticket = ticket;
    s.runningEntry = entry.id;
    std::weak_ptr<State> weak = state;
    entry.runner->start([weak, ticket] {
        if (auto st = weak.lock()) onRunnerComplete(st, ticket);
    });
}
