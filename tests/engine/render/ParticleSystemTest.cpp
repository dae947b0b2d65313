// The particle stand-in: a clock that plays, stops, pauses and is simulated to a time.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ParticleSystem.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Drives a particle system by frames, by seconds or by simulate(), then checks its clock and the
// number of live dots. make() gives a known setup of 10 dots per second that live for one second,
// so expected counts can be worked out from birth times. Several tests change settings while the
// clock stands still and expect the count or the drawing to follow at once, so both must come from
// the current settings and time.
class ParticleTest : public vessim::test::HeadlessTest {
protected:
    ParticleSystem* make(bool playOnAwake = true) {
        auto* go = GameObject::create("fx");
        Engine::BuildScope build;  // authored fields first, as a template would set them
        auto* ps = go->addComponent<ParticleSystem>();
        ps->main.playOnAwake = playOnAwake;
        ps->main.startLifetime = 1;
        ps->emission.rateOverTime = 10;
        return ps;
    }
};

TEST_F(ParticleTest, PlaysOnAwakeAndKeepsAboutRateTimesLifetimeDots) {
    ParticleSystem* ps = make();
    EXPECT_TRUE(ps->isPlaying());
    seconds(2);
    EXPECT_NEAR(ps->time(), 2, 1e-3f);
    // At 2 seconds only dots born within the last second live: 10 per second times 1 second.
    EXPECT_EQ(ps->particleCount(), 10);
    ParticleSystem* idle = make(false);
    EXPECT_FALSE(idle->isPlaying());
    EXPECT_EQ(idle->particleCount(), 0);
}

TEST_F(ParticleTest, SimulateGivesTheSameStateHoweverItIsReached) {
    ParticleSystem* a = make(false);
    ParticleSystem* b = make(false);
    a->simulate(0.55f);
    // Only the first step restarts the clock; the other ten add to it, 11 * 0.05 = 0.55.
    // Restarting on each step would leave it at 0.05.
    for (int i = 0; i < 11; ++i) b->simulate(0.05f, i == 0);
    EXPECT_TRUE(a->isPaused());
    EXPECT_NEAR(a->time(), b->time(), 1e-5f);
    EXPECT_EQ(a->particleCount(), b->particleCount());
    EXPECT_EQ(a->particleCount(), 6);  // born at 0, 0.1, ..., 0.5
    // Paused by simulate: frames do not move the clock.
    frames(10);
    EXPECT_NEAR(a->time(), 0.55f, 1e-5f);
    a->play();  // resumes
    // Six frames add 0.1 seconds, so a frame of the test clock is 1/60 second.
    frames(6);
    EXPECT_NEAR(a->time(), 0.65f, 1e-4f);
}

TEST_F(ParticleTest, StopLetsDotsFadeOutAndClearRemovesThem) {
    ParticleSystem* ps = make();
    seconds(1.5f);
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    // Fading out is a state of its own: the system no longer plays, yet it is not stopped while
    // dots remain.
    EXPECT_FALSE(ps->isStopped());
    // 1.1 seconds is longer than the lifetime of 1, so even a dot born just before stop() is gone.
    seconds(1.1f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    ps->play();
    seconds(0.5f);
    EXPECT_GT(ps->particleCount(), 0);
    ps->stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, SimulationSpeedScalesTheClockAndZeroFreezesIt) {
    ParticleSystem* ps = make();
    ps->main.simulationSpeed = 0;
    seconds(1);
    EXPECT_FLOAT_EQ(ps->time(), 0);
    ps->main.simulationSpeed = 2;
    seconds(0.5f);
    EXPECT_NEAR(ps->time(), 1, 1e-3f);
    Time::setTimeScale(0);  // scaled time stops it too
    seconds(0.5f);
    EXPECT_NEAR(ps->time(), 1, 1e-3f);
    // The time scale is static state shared beyond this object, so it goes back to normal.
    Time::setTimeScale(1);
}

TEST_F(ParticleTest, ACycleWithoutLoopEndsByItselfAndBurstsCount) {
    ParticleSystem* ps = make(false);
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->emission.rateOverTime = 0;
    ps->emission.burstCount = 12;
    ps->play();
    frames(1);
    EXPECT_EQ(ps->particleCount(), 12);
    // The last moment with a live dot can be duration plus lifetime, 0.5 + 1 = 1.5 seconds, which
    // this wait passes.
    seconds(1.6f);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, DotsAreDrawnAndTheSpeedModifierCarriesThemFarther) {
    render::install(render::createNull(1080, 1920));
    auto* camGo = GameObject::create("cam");
    camGo->transform()->setPosition({0, 0, -10});
    camGo->addComponent<Camera>()->setOrthographicSize(5);
    ParticleSystem* ps = make(false);
    ps->main.startSpeed = 1;
    // With no radius all dots start at the centre, so their distance from it depends on speed and
    // age alone.
    ps->shape.radius = 0;
    // Dots are born at 0, 0.1, ..., 0.9, which makes ten. simulate() also pauses, so the frames
    // below draw them without ageing them.
    ps->simulate(0.95f);
    // Reads the latest frame, so a frame must run between a change and this call. The cast needs
    // the null backend installed above.
    auto spread = [] {
        float far = 0;
        const auto& cmds = static_cast<NullBackend*>(render::installed())->lastFrame();
        for (const auto& c : cmds) far = std::max(far, Vector2::distance(c.rect.center(), {540, 960}));
        return std::make_pair(far, cmds.size());
    };
    frames(1);
    const auto [slow, n] = spread();
    EXPECT_EQ(n, 10u);
    EXPECT_NEAR(slow, 0.95f * 192, 1);  // the oldest dot, 0.95 s out at 1 unit/s
    ps->velocityOverLifetime.enabled = true;
    // The change reaches dots that are already out, although the clock is paused: 0.95 * 3 * 192 =
    // 547.2 pixels.
    ps->velocityOverLifetime.speedModifier = 3;
    frames(1);
    EXPECT_NEAR(spread().first, 3 * 0.95f * 192, 2);
}

TEST_F(ParticleTest, BadSettingsNeverBreakIt) {
    ParticleSystem* ps = make();
    ps->main.startLifetime = -3;
    ps->emission.rateOverTime = std::numeric_limits<float>::infinity();
    ps->main.simulationSpeed = std::nanf("");
    ps->main.maxParticles = -1;
    seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->main.startLifetime = 1e9f;
    ps->main.maxParticles = 50;
    ps->emission.rateOverTime = 1e9f;
    // The settings ask for far more dots than could be walked one by one, so the cap has to limit
    // the work as well as the count.
    ps->simulate(1e6f);
    EXPECT_EQ(ps->particleCount(), 50);  // capped, and quick
    ps->simulate(1e30f);
    ps->clear();
    ps->emission.burstCount = 100000;
    ps->main.duration = 0;
    EXPECT_EQ(ps->particleCount(), 0);  // cleared: nothing, and no endless walk through the past
}

TEST_F(ParticleTest, ALoopBurstsEveryCycleAndASingleCycleOnce) {
    ParticleSystem* ps = make(false);
    ps->main.duration = 1;
    ps->main.startLifetime = 1.5f;
    ps->emission.rateOverTime = 0;
    ps->emission.burstCount = 5;
    // At 1.2 seconds the two bursts are 1.2 and 0.2 seconds old, both younger than the lifetime of
    // 1.5.
    ps->simulate(1.2f);
    EXPECT_EQ(ps->particleCount(), 10);  // the bursts at 0 and 1 are both alive
    ps->main.loop = false;
    // The count changes without another simulate(): a single cycle of 1 second has only the burst
    // at 0.
    EXPECT_EQ(ps->particleCount(), 5);
}

}  // namespace
