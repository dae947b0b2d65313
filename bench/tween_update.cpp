// Tween frame step under the load the game plans for: 1,000 running tweens on transforms plus 200
// sequences of three members and a callback each. Goal: under 0.1 ms a frame.
//
// BM_PlainFloatTweens: a frame of 1,000 plain float tweens, each through its getter and setter with
// an easing, against a bare loop that evaluates the same easings into the same floats, both timed
// in the same run, frame for frame. Its time is the tweens' frame; x_bare is that over the bare
// loop's (target: at most 3). Times are the thread's CPU time.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <vector>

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

double cpuNow() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

constexpr int kPlainTweens = 1000;
constexpr Ease kPlainEases[] = {Ease::OutQuad, Ease::InOutCubic, Ease::OutBack, Ease::Linear};

// What the bare loop does for one float: the fraction of its yoyo loop, eased, between its ends.
struct BareFloat {
    float start, end, duration, elapsed = 0;
    Ease ease;
    bool back = false;
};

void BM_PlainFloatTweens(benchmark::State& state) {
    bootEngine();
    Tween::setCapacity(kPlainTweens, 0);
    std::vector<float> tweened(kPlainTweens, 0.f), bare(kPlainTweens, 0.f);
    std::vector<BareFloat> plan;
    for (int i = 0; i < kPlainTweens; ++i) {
        float* v = &tweened[static_cast<size_t>(i)];
        const float d = 0.5f + static_cast<float>(i % 7) * 0.25f;
        const Ease ease = kPlainEases[i % 4];
        Tween::to<float>([v] { return *v; }, [v](float x) { *v = x; }, 100.f, d).setEase(ease).setLoops(-1, LoopType::Yoyo);
        plan.push_back({0.f, 100.f, d, 0.f, ease});
    }
    const float dt = 1.f / 60.f;
    TweenSystem::update(dt, dt);  // every tween has started
    double tweenSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        double t0 = cpuNow();
        TweenSystem::update(dt, dt);
        const double tweenTime = cpuNow() - t0;
        t0 = cpuNow();
        for (size_t i = 0; i < plan.size(); ++i) {
            BareFloat& f = plan[i];
            f.elapsed += dt;
            if (f.elapsed >= f.duration) {
                f.elapsed -= f.duration;
                f.back = !f.back;
            }
            const float t = f.elapsed / f.duration;
            bare[i] = f.start + (f.end - f.start) * evaluateEase(f.ease, f.back ? 1.f - t : t);
        }
        benchmark::DoNotOptimize(bare.data());
        benchmark::ClobberMemory();
        bareSeconds += cpuNow() - t0;
        tweenSeconds += tweenTime;
        state.SetIterationTime(tweenTime);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_us"] = bareSeconds / n * 1e6;
    state.counters["x_bare"] = bareSeconds > 0 ? tweenSeconds / bareSeconds : 0;
    Engine::shutdown();
}
BENCHMARK(BM_PlainFloatTweens)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
