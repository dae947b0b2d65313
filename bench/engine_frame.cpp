// Engine frame cost under load: 10,000 updating behaviours, 10,000 routines waiting on seconds,
// 1,000 objects created and destroyed each frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Core.h"

using namespace engine;

namespace {
struct Counter : Behaviour {
    int n = 0;
    // A single increment, so the measured time is mostly the engine's cost of reaching 10,000
    // behaviours.
    void update() override { ++n; }
};
struct Host : Behaviour {};

// The loop has no exit, so no routine finishes by itself and the number started stays the load for
// the whole run.
Routine waiter(float s) {
    auto wait = seconds(s);
    for (;;) co_await wait;
}

// The library may call a benchmark function several times while it settles the iteration count, so
// each call boots here, builds its own scene and ends with Engine::shutdown().
void bootEngine() {
    EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() / "vessim-bench";
    cfg.seed = 1;
    Engine::boot(cfg);
}

void BM_UpdateBehaviours(benchmark::State& state) {
    bootEngine();
    for (int i = 0; i < 10000; ++i) GameObject::create("b")->addComponent<Counter>();
    // One frame runs untimed, keeping first-frame work out of the measurement.
    Engine::tick();
    for (auto _ : state) Engine::tick();
    state.SetItemsProcessed(state.iterations() * 10000);
    Engine::shutdown();
}
BENCHMARK(BM_UpdateBehaviours)->Unit(benchmark::kMicrosecond);

void BM_RoutineResumes(benchmark::State& state) {
    bootEngine();
    auto* host = GameObject::create("h")->addComponent<Host>();
    // Waits of one frame's length: every routine resumes every frame.
    for (int i = 0; i < 10000; ++i) host->startRoutine(waiter(1.f / 120.f));
    Engine::tick();
    for (auto _ : state) Engine::tick();
    state.SetItemsProcessed(state.iterations() * 10000);
    Engine::shutdown();
}
BENCHMARK(BM_RoutineResumes)->Unit(benchmark::kMicrosecond);

void BM_FullFrameLoad(benchmark::State& state) {
    bootEngine();
    for (int i = 0; i < 10000; ++i) GameObject::create("b")->addComponent<Counter>();
    auto* host = GameObject::create("h")->addComponent<Host>();
    // Waits run from 0.5 s (i = 0) to 1.49 s (i = 99) and repeat from i = 100, so 100 routines
    // share each length.
    for (int i = 0; i < 10000; ++i) host->startRoutine(waiter(0.5f + static_cast<float>(i % 100) * 0.01f));
    Engine::tick();
    for (auto _ : state) {
        // Creation and the destroy calls are timed along with the tick.
        for (int i = 0; i < 1000; ++i) {
            auto* go = GameObject::create("temp");
            go->addComponent<Counter>();
            destroy(go);
        }
        Engine::tick();
    }
    Engine::shutdown();
}
BENCHMARK(BM_FullFrameLoad)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
