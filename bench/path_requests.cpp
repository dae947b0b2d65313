// 200 path requests on a 100 x 100 grid with obstacles, answered in one frame. Goal: under 20 ms
// for all 200.
//
// BM_GridScan: one scan of a grid, which builds every table the searches read, on an empty grid of
// 100 and of 1024 nodes a side and with the requests' obstacles at both sizes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include "engine/core/Core.h"
#include "engine/path/Pathfinder.h"

using namespace engine;

namespace {

struct Pair {
    Vector2 from, to;
};

// Walls with gaps and scattered blocks, so that most paths have to wind around something.
void buildObstacles(GridGraph& g, std::mt19937& rng) {
    for (int i = 0; i < 6; ++i) {
        const float x = -40.f + 16.f * static_cast<float>(i);
        const float gapY = std::uniform_real_distribution<float>(-40.f, 40.f)(rng);
        g.addObstacleBox({x, (gapY - 50.f) / 2.f - 1.5f}, {1.f, gapY + 50.f - 3.f});
        g.addObstacleBox({x, (gapY + 50.f) / 2.f + 1.5f}, {1.f, 50.f - gapY - 3.f});
    }
    std::uniform_real_distribution<float> pos(-48.f, 48.f), size(1.f, 4.f);
    for (int i = 0; i < 120; ++i) g.addObstacleBox({pos(rng), pos(rng)}, {size(rng), size(rng)});
    for (int i = 0; i < 40; ++i) g.addObstacleCircle({pos(rng), pos(rng)}, size(rng) / 2.f);
}

void BM_PathRequests200(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "vessim-bench-path";
    std::filesystem::create_directories(dir);
    EngineConfig cfg;
    cfg.dataDir = dir;
    cfg.seed = 7;
    Engine::boot(cfg);

    auto* pf = GameObject::create("Pathfinder")->addComponent<Pathfinder>();
    GridGraph& g = pf->addGraph(GridGraph(100, 100, 1.f));
    std::mt19937 rng(42);
    buildObstacles(g, rng);
    pf->scan();

    // Start and goal on free nodes far apart, mostly on different sides of the walls.
    std::vector<Pair> pairs;
    std::uniform_real_distribution<float> pos(-49.f, 49.f);
    while (pairs.size() < 200) {
        const Vector2 a{pos(rng), pos(rng)}, b{pos(rng), pos(rng)};
        const auto na = g.nodeAt(a), nb = g.nodeAt(b);
        if (!g.isWalkable(*na) || !g.isWalkable(*nb) || Vector2::distance(a, b) < 40.f) continue;
        pairs.push_back({a, b});
    }

    int64_t found = 0;
    for (auto _ : state) {
        for (const Pair& p : pairs)
            pf->requestPath(p.from, p.to, [&found](const Path& path) { found += path.empty() ? 0 : 1; });
        Engine::tick();  // answers all of them at the frame's start
    }
    state.counters["found_per_batch"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
    Engine::shutdown();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PathRequests200)->Unit(benchmark::kMillisecond);

void BM_GridScan(benchmark::State& state) {
    const auto side = static_cast<int32_t>(state.range(0));
    const bool obstacles = state.range(1) != 0;
    GridGraph g(side, side, 100.f / static_cast<float>(side));
    std::mt19937 rng(42);
    if (obstacles) buildObstacles(g, rng);
    for (auto _ : state) {
        g.scan();
        benchmark::DoNotOptimize(g.isWalkable({side / 2, side / 2}));
    }
}
BENCHMARK(BM_GridScan)
    ->ArgNames({"side", "obstacles"})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({1024, 0})
    ->Args({1024, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
