/*
 * Checks the engine's global services one by one: random numbers, signals, actions posted to the
 * main thread, the clock, frame time, boot and quit, frame pacing and the log switch. Their state
 * is static, so a test first sets the seed, time scale or switch it relies on. Tests that need a
 * running engine create a Headless object first and move time through it or through Engine.
 */
#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "support/Headless.h"

using namespace engine;

TEST(RandomTest, RangesFollowTheirBoundRules) {
    Random::seed(42);
    std::set<int> ints;
    // The bounds start the wrong way round, so the first sample replaces whatever lies outside it.
    float lo = 1, hi = 0;
    // With this many draws, missing one of the three whole numbers is practically impossible, so
    // the exact set can be compared.
    for (int i = 0; i < 20000; ++i) {
        ints.insert(Random::range(0, 3));
        const float f = Random::range(2.f, 3.f);
        lo = std::min(lo, f - 2.f);
        hi = std::max(hi, f - 2.f);
        const float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
    }
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2}));  // the upper bound is excluded
    EXPECT_GE(lo, 0.f);
    EXPECT_LE(hi, 1.f);
    EXPECT_EQ(Random::range(5, 5), 5);
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(Random::range(5, 2), 5);
}

TEST(RandomTest, SameSeedRepeats) {
    Random::seed(7);
    const int a = Random::range(0, 1000000);
    Random::seed(7);
    EXPECT_EQ(Random::range(0, 1000000), a);
}

TEST(SignalTest, EmitReachesHandlersAndRemovalDuringEmitIsSafe) {
    Signal<int> s;
    std::vector<int> seen;
    // Declared before the first handler, which captures it by reference: the token gets its value
    // only when the second handler is added.
    Signal<int>::Token second = 0;
    s.add([&](int v) {
        seen.push_back(v);
        s.remove(second);  // removed before it runs in this emit
        s.add([&](int w) { seen.push_back(100 + w); });  // added: not called by this emit
    });
    second = s.add([&](int v) { seen.push_back(-v); });
    s.emit(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    seen.clear();
    // The handler removes the same token again, which must do no harm, and the one it added during
    // the first emit now answers with 100 + 2. The one added during this emit stays silent.
    s.emit(2);
    EXPECT_EQ(seen.front(), 2);
    EXPECT_EQ(seen[1], 102);
}

TEST(MainThreadTest, ActionsFromOtherThreadsRunNextFrameInOrderAndFailuresAreIsolated) {
    vessim::test::Headless h;
    std::vector<int> ran;
    std::thread t([&] {
        MainThread::post([&] { ran.push_back(1); });
        MainThread::post([] { throw std::runtime_error("bad action"); });
        MainThread::post([&] { ran.push_back(3); });
    });
    // All three posts are complete after the join, yet nothing has run: the list is touched only
    // by the thread that runs the frames.
    t.join();
    EXPECT_TRUE(ran.empty());
    h.frames(1);
    // The action that throws between the two neither stops the third nor changes the order.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(h.exceptions(), 1);
}

TEST(ClockTest, SetAdvanceAndGoBack) {
    vessim::test::Headless h;  // pins the zone to UTC
    Clock::setLocal(2026, 12, 31, 23, 59, 59);
    auto d = Clock::nowLocal();
    EXPECT_EQ(d.year, 2026);
    // Days count from Sunday as 0.
    EXPECT_EQ(d.dayOfWeek, 4);  // a Thursday
    Clock::advance(std::chrono::seconds(1));
    d = Clock::nowLocal();
    EXPECT_EQ(d.year, 2027);
    EXPECT_EQ(d.month, 1);
    EXPECT_EQ(d.day, 1);
    // Two days back from midnight on 1 January 2027 is 30 December 2026, so the step crosses the
    // year again.
    Clock::advance(std::chrono::seconds(-86400 * 2));
    EXPECT_EQ(Clock::nowLocal().day, 30);
    Clock::useSystemClock();
    EXPECT_FALSE(Clock::isFrozen());
}

TEST(TimeTest, StepIsCappedAndScaled) {
    vessim::test::Headless h;
    Time::setTimeScale(0.5f);
    // 60 frames of 1/60 s make 1 s unscaled and 0.5 s scaled, and each scaled step is 1/120 s.
    h.frames(60);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-3);
    EXPECT_NEAR(Time::unscaledTime(), 1.f, 1e-3);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::deltaTime(), 1.f / 120.f, 1e-6);
    Time::setTimeScale(-1);
    // A negative scale becomes 0, so time cannot run backwards.
    EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST(TimeTest, FixedUpdateRunsAtFixedDeltaTime) {
    vessim::test::Headless h;
    struct F : Behaviour {
        int steps = 0;
        float dt = 0;
        void fixedUpdate() override {
            ++steps;
            dt = Time::deltaTime();
        }
    };
    auto* f = GameObject::create("f")->addComponent<F>();
    h.seconds(1.f);
    // 50 steps in a second means one every 0.02 s, apart from the 1/60 s frames; one step either
    // way allows for rounding at the end.
    EXPECT_NEAR(f->steps, 50, 1);
    EXPECT_FLOAT_EQ(f->dt, Time::fixedDeltaTime());
}

TEST(EngineTest, ARunThatCouldNotOpenItsWindowGoesOnInFixedHeadlessSteps) {
    vessim::test::Headless h;
    // Copied from the running configuration, so only the two fields below differ.
    EngineConfig windowed = Engine::config();
    windowed.headless = false;
    windowed.fixedStep = false;
    Engine::boot(windowed);
    Engine::fallBackToHeadless();
    EXPECT_TRUE(Application::isHeadless());
    Engine::tick();  // no real time is passed in: the fixed step moves the run on
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.f / 60.f);
    Engine::runSeconds(1.f);
    // The single tick before runSeconds adds its 1/60 s to the total.
    EXPECT_NEAR(Time::unscaledTime(), 1.f + 1.f / 60.f, 1e-3);
}

TEST(EngineTest, QuitTellsWhetherTheFinalSaveWasWritten) {
    vessim::test::Headless h;
    Prefs::setInt("a", 1);
    EXPECT_TRUE(Engine::quit());
    // A data directory under a plain file cannot be made, whoever runs the test.
    const auto blocker = h.dataDir() / "plain-file";
    std::ofstream(blocker) << "x";
    EngineConfig cfg;
    cfg.dataDir = blocker / "data";
    cfg.seed = 1;
    Engine::boot(cfg);
    Prefs::setInt("a", 2);
    EXPECT_FALSE(Engine::quit());
    EXPECT_TRUE(h.logged("the final save of progress failed"));
}

TEST(FramePacerTest, KeepsALoopToTheTargetFrameRateAndLetsItRunFreeWithoutOne) {
    vessim::test::Headless h;
    using clock = std::chrono::steady_clock;
    // Each measurement gets a new pacer, so no earlier frame time is carried into it.
    const auto timeOf = [](int waits) {
        FramePacer pacer;
        const auto t0 = clock::now();
        for (int i = 0; i < waits; ++i) pacer.wait();
        return clock::now() - t0;
    };
    // Six waits span five gaps of 20 ms, hence at least 100 ms. Only the lower bound is checked,
    // since a busy machine can make the loop slower.
    Application::setTargetFrameRate(50);
    // The first frame goes at once, each later one 20 ms after the one before.
    EXPECT_GE(timeOf(6), std::chrono::milliseconds(100));
    Application::setTargetFrameRate(0);
    EXPECT_LT(timeOf(1000), std::chrono::milliseconds(50));
}

TEST(LogTest, ForcedLoggingWinsOverTheGamesOwnSwitch) {
    Log::setForced(true);
    Log::setEnabled(false);
    EXPECT_TRUE(Log::enabled());
    Log::setForced(false);
    // The game's own choice was remembered while it was overruled, and counts again once the force
    // is lifted.
    EXPECT_FALSE(Log::enabled());
}
