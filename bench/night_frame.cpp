// The cost of one frame of a night on the largest map (27 x 27 cells, 16 rooms), every free tile
// holding an item (each subscribes to the night clock's per-frame callback), and 30 more
// subscribers on that callback, as monsters subscribe:
//   BM_NightFrame       the whole engine frame of the night scene (updates, routines, physics,
//                       path requests, the null renderer's pass);
//   BM_NightClockFrame  the night's own per-frame work: the clock step and its 30 subscribers.
#include <benchmark/benchmark.h>

#include "ModeBoot.h"
#include "Game/Night/VessimCitadelController.h"
#include "engine/core/Core.h"

namespace {

constexpr int SUBSCRIBERS = 30;

float sink = 0.f;

// The night of bench::bootNight with 30 more subscribers on its per-frame callback, past its
// preparation: the clock runs.
VessimCitadelController* startNight() {
    VessimCitadelController* night = bench::bootNight("vessim-bench-night", engine::EngineConfig{}.fixedStep);
    if (!night) return nullptr;
    for (int i = 0; i < SUBSCRIBERS; ++i)
        night->onGameplayFrame().add([] { sink += VessimCitadelController::deltaTimeGetter()(); });
    while (night->elapsedTime() <= 0.f) engine::Engine::tick();
    return night;
}

void BM_NightFrame(benchmark::State& state) {
    if (!startNight()) {
        state.SkipWithError("the night scene did not start");
        engine::Engine::shutdown();
        return;
    }
    for (auto _ : state) engine::Engine::tick();
    benchmark::DoNotOptimize(sink);
    engine::Engine::shutdown();
}
// A bounded number of frames (50 s of night): left to grow its own count, the run plays on into
// ever busier parts of the night and took many minutes.
BENCHMARK(BM_NightFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_NightClockFrame(benchmark::State& state) {
    VessimCitadelController* night = startNight();
    if (!night) {
        state.SkipWithError("the night scene did not start");
        engine::Engine::shutdown();
        return;
    }
    for (auto _ : state) night->onGameplayFrame().emit();
    state.SetItemsProcessed(state.iterations() * SUBSCRIBERS);
    benchmark::DoNotOptimize(sink);
    engine::Engine::shutdown();
}
BENCHMARK(BM_NightClockFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
