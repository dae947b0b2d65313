#pragma once
// The timed loop of a run in play, shared by the benchmarks that time a mode's frames.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/Core.h"

namespace bench {

// Times one engine frame an iteration and returns the share of timed frames in which the mode's
// clock (`clock()`) stood still. After each frame `afterFrame()` runs, timed (work the frame
// itself stands for); then, when `held()` says the run waits behind a window, `answer()` closes it
// untimed, as a player would between two frames.
template <class Clock, class AfterFrame, class Held, class Answer>
double timeFrames(benchmark::State& state, Clock clock, AfterFrame afterFrame, Held held, Answer answer) {
    int64_t frames = 0, stillFrames = 0;
    for (auto _ : state) {
        const float before = clock();
        engine::Engine::tick();
        ++frames;
        if (clock() == before) ++stillFrames;
        afterFrame();
        if (held()) {
            state.PauseTiming();
            answer();
            state.ResumeTiming();
        }
    }
    return frames > 0 ? static_cast<double>(stillFrames) / static_cast<double>(frames) : 1.0;
}

}  // namespace bench
