// The contact step under load: 2,000 kinematic bodies with trigger circles moving through a
// 100 x 100 field of 300 trigger zones, every zone switched off and on again each frame (the pulse of
// a skill zone), every collider carrying a behaviour that counts its callbacks.
//
// BM_ContactStep times the contact step alone (new pairs, pair states, every enter/stay/exit
// callback). Its counters give the other parts of a frame's physics: switching the zones off and on
// (which delivers their exits at once) and one fixed step (bodies moved by Box2D and written back).
// BM_PhysicsFrame times an engine frame with the same load, with and without the zones switching.
// Times are the thread's CPU time, so that a busy machine does not count other processes' turns.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr int kMovers = 2000;
constexpr int kZones = 300;
constexpr float kHalfField = 50;

struct Counter : Behaviour {
    int64_t calls = 0;
    void onTriggerEnter2D(const Contact2D&) override { ++calls; }
    void onTriggerStay2D(const Contact2D&) override { ++calls; }
    void onTriggerExit2D(const Contact2D&) override { ++calls; }
};

struct Load {
    std::vector<Rigidbody2D*> movers;
    std::vector<Collider2D*> zones;
};

Load build() {
    EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() / "vessim-bench-physics";
    cfg.seed = 7;
    Engine::boot(cfg);
    Load load;
    for (int i = 0; i < kZones; ++i) {
        auto* go = GameObject::create("zone");
        go->transform()->setPosition(Vector2{Random::range(-kHalfField, kHalfField), Random::range(-kHalfField, kHalfField)});
        auto* c = go->addComponent<CircleCollider2D>();
        c->setRadius(2);
        c->setIsTrigger(true);
        go->addComponent<Counter>();
        load.zones.push_back(c);
    }
    for (int i = 0; i < kMovers; ++i) {
        auto* go = GameObject::create("mover");
        go->transform()->setPosition(Vector2{Random::range(-kHalfField, kHalfField), Random::range(-kHalfField, kHalfField)});
        auto* rb = go->addComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        auto* c = go->addComponent<CircleCollider2D>();
        c->setRadius(0.3f);
        c->setIsTrigger(true);
        go->addComponent<Counter>();
        const float angle = Random::range(0.f, 2 * Mathf::PI);
        const float speed = Random::range(1.f, 4.f);
        rb->setVelocity({std::cos(angle) * speed, std::sin(angle) * speed});
        load.movers.push_back(rb);
    }
    return load;
}

// Movers turn back at the field's edges.
void bounce(const Load& load) {
    for (auto* rb : load.movers) {
        const Vector2 p = rb->position();
        Vector2 v = rb->velocity();
        if ((p.x > kHalfField && v.x > 0) || (p.x < -kHalfField && v.x < 0)) v.x = -v.x;
        if ((p.y > kHalfField && v.y > 0) || (p.y < -kHalfField && v.y < 0)) v.y = -v.y;
        rb->setVelocity(v);
    }
}

void pulse(const Load& load) {
    for (auto* z : load.zones) z->setEnabled(false);
    for (auto* z : load.zones) z->setEnabled(true);
}

double cpuNow() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_ContactStep(benchmark::State& state) {
    const Load load = build();
    auto& world = detail::PhysicsWorld::get();
    for (int i = 0; i < 30; ++i) {  // settle into steady motion
        pulse(load);
        world.fixedStep(1.f / 60.f);
        world.contactStep();
    }
    double pulseSeconds = 0, fixedSeconds = 0;
    double pairs = 0, touching = 0;
    for (auto _ : state) {
        bounce(load);
        double t0 = cpuNow();
        pulse(load);
        pulseSeconds += cpuNow() - t0;
        t0 = cpuNow();
        world.fixedStep(1.f / 60.f);
        fixedSeconds += cpuNow() - t0;
        t0 = cpuNow();
        world.contactStep();
        state.SetIterationTime(cpuNow() - t0);
        pairs += static_cast<double>(world.pairCount());
        touching += static_cast<double>(world.touchingCount());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pulse_ms"] = pulseSeconds / n * 1e3;
    state.counters["fixed_step_ms"] = fixedSeconds / n * 1e3;
    state.counters["pairs"] = pairs / n;
    state.counters["touching"] = touching / n;
    Engine::shutdown();
}
BENCHMARK(BM_ContactStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// The timed part of a frame, out of line so that a profiler can count it alone
// (valgrind --tool=callgrind --toggle-collect='*timedFrame*').
[[gnu::noinline]] void timedFrame(const Load& load, bool switching) {
    if (switching) pulse(load);
    Engine::tick();
}

// Argument 1: the zones switch off and on each frame; 0: they stay on.
void BM_PhysicsFrame(benchmark::State& state) {
    const bool switching = state.range(0) != 0;
    const Load load = build();
    Engine::runFrames(30);
    for (auto _ : state) {
        bounce(load);
        const double t0 = cpuNow();
        timedFrame(load, switching);
        state.SetIterationTime(cpuNow() - t0);
    }
    Engine::shutdown();
}
BENCHMARK(BM_PhysicsFrame)->ArgName("switching")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
