// Tween frame step under the load the game plans for: 1,000 running tweens on transforms plus 200
// sequences of three members and a callback each. Goal: under 0.1 ms a frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

namespace {

void bootEngine() {
    EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() / "vessim-bench-tween";
    cfg.seed = 1;
    Engine::boot(cfg);
}

void makeLoad(int tweens, int sequences) {
    Tween::setCapacity(tweens + sequences * 3, sequences);
    for (int i = 0; i < tweens; ++i) {
        Transform* t = GameObject::create("t")->transform();
        const float d = 0.5f + static_cast<float>(i % 7) * 0.25f;
        switch (i % 4) {
            case 0: Tween::localMoveX(t, 100, d).setLoops(-1, LoopType::Yoyo); break;
            case 1: Tween::scale(t, 2, d).setEase(Ease::OutBack).setLoops(-1, LoopType::Yoyo); break;
            case 2: Tween::move(t, {10, 20, 0}, d).setEase(Ease::InOutQuad).setLoops(-1, LoopType::Restart); break;
            default: Tween::localMoveY(t, 5, d).setRelative().setEase(Ease::OutBounce).setLoops(-1, LoopType::Yoyo); break;
        }
    }
    static int calls = 0;
    for (int i = 0; i < sequences; ++i) {
        GameObject* go = GameObject::create("s");
        Transform* t = go->transform();
        Tween::sequence()
            .append(Tween::scale(t, 1.2f, 0.2f).setEase(Ease::OutBack))
            .join(Tween::localMoveY(t, 30, 0.4f).setRelative())
            .appendInterval(0.3f)
            .appendCallback([] { ++calls; })
            .append(Tween::scale(t, 1, 0.2f).setEase(Ease::InQuad))
            .setLoops(-1, LoopType::Restart)
            .setLink(go);
    }
}

void BM_TweenUpdate(benchmark::State& state) {
    bootEngine();
    makeLoad(1000, 200);
    TweenSystem::update(1.f / 60.f, 1.f / 60.f);  // every tween has started
    for (auto _ : state) TweenSystem::update(1.f / 60.f, 1.f / 60.f);
    state.counters["tweens"] = TweenSystem::activeCount();
    Engine::shutdown();
}
BENCHMARK(BM_TweenUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
