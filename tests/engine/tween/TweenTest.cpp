/*
 * Checks the life of a single tween, from creation through delay, updates and loops to completion
 * or kill, and the handles that control it. Many tests call the step helper, which advances
 * TweenSystem directly by an exact time; others use the harness's frames and seconds to prove that
 * the engine's own frame loop drives the tweens, including object destruction and time scale. The
 * later tests cover callbacks that throw or kill their own tween, pool growth, a restart and bad
 * numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Drives the tweens by hand with exact steps, so values can be checked at exact times.
class TweenTest : public vessim::test::HeadlessTest {
protected:
    float value = 0;
    std::vector<std::string> events;

    // Reads and writes the fixture's value through this. With the linear ease the result is start
    // + (end - start) * time / duration, so 2 to 6 over 1 s gives 3 after 0.25 s.
    Tween tweenValue(float end, float duration) {
        return Tween::to<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .setEase(Ease::Linear);
    }
    // Passes the same time for the scaled and the unscaled clock, so a tween advances alike
    // whichever one it follows.
    static void step(float dt) { TweenSystem::update(dt, dt); }
    static void stepScaledUnscaled(float dt, float unscaledDt) { TweenSystem::update(dt, unscaledDt); }
};

TEST_F(TweenTest, RunsFromTheCurrentValueToTheEndThenCompletesOnce) {
    value = 2;
    int completes = 0, updates = 0;
    Tween t = tweenValue(6, 1).onUpdate([&] { ++updates; }).onComplete([&] { ++completes; });
    step(0.25f);
    EXPECT_FLOAT_EQ(value, 3);
    step(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_TRUE(t.isActive());
    step(0.5f);  // overshoots the end: clamped
    EXPECT_FLOAT_EQ(value, 6);
    EXPECT_EQ(completes, 1);
    // One update for each of the three steps, the clamped last one included. The extra step below
    // must add none, as the tween has ended.
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(t.isActive());
    step(1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, 3);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
    value = 0;
    bool started = false;
    tweenValue(10, 1).setDelay(0.5f).onStart([&] { started = true; });
    step(0.4f);
    EXPECT_FALSE(started);
    value = 4;  // changed during the delay: the tween starts from here
    step(0.1f);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(value, 4);
    step(0.5f);
    // Half way from 4, the value at the end of the delay, to 10. A start value read at creation
    // would give 5.
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, DelayLeftoverOfAStepCountsTowardsTheTween) {
    value = 0;
    tweenValue(10, 1).setDelay(0.5f);
    step(0.75f);
    // 0.75 s less the 0.5 s delay leaves 0.25 s, a quarter of the way to 10. Dropping the rest
    // would tie timing to the step size.
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    struct Case {
        int loops;
        LoopType type;
        float at;
        float expected;
    };
    const Case cases[] = {
        {2, LoopType::Yoyo, 0.5f, 5},      // first half of the way out
        {2, LoopType::Yoyo, 1.5f, 5},      // half way back
        {2, LoopType::Yoyo, 1.75f, 2.5f},
        {2, LoopType::Yoyo, 2.5f, 0},      // ends at the start
        {3, LoopType::Yoyo, 3.5f, 10},     // an odd count ends at the end
        {2, LoopType::Restart, 1.25f, 2.5f},
        {2, LoopType::Restart, 9, 10},
        {-1, LoopType::Yoyo, 101.5f, 5},   // endless
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo at " : " restart at ") +
                     std::to_string(c.at));
        // The endless case and the unfinished ones leave live tweens that write to the same value,
        // so each case starts with an empty system.
        TweenSystem::clear();
        value = 0;
        bool done = false;
        Tween t = tweenValue(10, 1).setLoops(c.loops, c.type).onComplete([&] { done = true; });
        // One step may cross many loops. At 101.5 s, 101 loops are over, an odd count, so the yoyo
        // is half way back.
        step(c.at);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        // A loop lasts 1 s, so a finite tween is done once the time reaches its loop count. A
        // negative count never finishes.
        EXPECT_EQ(done, c.loops > 0 && c.at >= static_cast<float>(c.loops));
        EXPECT_EQ(t.isActive(), !done);
    }
}

TEST_F(TweenTest, RelativeAndSpeedBasedAreResolvedAtTheStart) {
    value = 3;
    Tween rel = tweenValue(10, 1).setRelative().setDelay(1);
    // Changed while the delay runs: the relative end becomes 5 + 10 = 15, not 3 + 10.
    value = 5;
    step(1);
    step(1);
    EXPECT_FLOAT_EQ(value, 15);
    EXPECT_FALSE(rel.isActive());

    value = 0;
    Tween fast = tweenValue(10, 5).setSpeedBased();  // 5 units a second over 10 units: 2 s
    step(1);
    EXPECT_FLOAT_EQ(value, 5);
    // The duration passed in was a speed. Once the tween has started, the handle reports the
    // resolved time of 10 / 5 = 2 s.
    EXPECT_FLOAT_EQ(fast.duration(), 2);
    step(1);
    EXPECT_FALSE(fast.isActive());
}

TEST_F(TweenTest, WholeNumbersRoundHalvesToEvenAndSaturate) {
    int32_t shown = 0;
    Tween::to<int32_t>([&] { return shown; }, [&](int32_t v) { shown = v; }, 1, 1).setEase(Ease::Linear);
    step(0.5f);
    EXPECT_EQ(shown, 0);  // 0.5 rounds to even
    // Removes the first tween, which is only half done and would go on writing to shown.
    TweenSystem::clear();
    shown = 0;
    Tween::to<int32_t>([&] { return shown; }, [&](int32_t v) { shown = v; }, 3, 1).setEase(Ease::Linear);
    step(0.5f);
    EXPECT_EQ(shown, 2);  // 1.5 rounds to even
    step(0.5f);
    EXPECT_EQ(shown, 3);

    // Starting from max - 1, adding 10 would overflow int64_t, so the end must stop at the largest
    // value.
    int64_t big = std::numeric_limits<int64_t>::max() - 1;
    Tween::to<int64_t>([&] { return big; }, [&](int64_t v) { big = v; }, int64_t{10}, 1).setRelative();
    step(1);
    EXPECT_EQ(big, std::numeric_limits<int64_t>::max());
}

TEST_F(TweenTest, HandlesOfEndedTweensAreInertEvenWhenTheirSlotIsReused) {
    Tween old = tweenValue(1, 0.1f);
    old.kill();
    EXPECT_FALSE(old.isActive());
    step(0.05f);
    float other = 0;
    Tween fresh = Tween::to<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1).setEase(Ease::Linear);
    // Both handles name the same slot, so the slot number alone cannot tell them apart; the stale
    // one still must not reach the new tween.
    EXPECT_EQ(fresh.handle().slot, old.handle().slot);  // the freed slot was reused
    old.kill();
    // If any of these got through, fresh would be paused or would not be at exactly 0.5 half way.
    old.setEase(Ease::InBack).setLoops(5).pause();
    EXPECT_TRUE(fresh.isPlaying());
    step(0.5f);
    EXPECT_FLOAT_EQ(other, 0.5f);
    EXPECT_FALSE(Tween().isActive());
    Tween().kill(true);  // an empty handle ignores everything
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompletion) {
    auto* go = GameObject::create("box");
    Transform* t = go->transform();
    int completes = 0;
    Tween::localMoveX(t, 10, 1).setEase(Ease::Linear).onComplete([&] { ++completes; });
    Tween::scale(t, 2, 1).setEase(Ease::Linear).onComplete([&] { ++completes; });
    float unrelated = 0;
    // Has no target, so killing by transform must pass over it.
    Tween keep = Tween::to<float>([&] { return unrelated; }, [&](float v) { unrelated = v; }, 1, 2);
    step(0.5f);
    EXPECT_EQ(Tween::kill(t), 2);
    step(0.5f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 5);  // left where it was
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(keep.isActive());

    Tween::localMoveX(t, 20, 1).setDelay(3).onComplete([&] { ++completes; });
    Tween::scale(t, 4, 1).onComplete([&] { ++completes; });
    // The move has a 3 s delay left, but completing ignores it, writes the end value and runs
    // onComplete.
    EXPECT_EQ(Tween::kill(t, true), 2);  // jumps to the end, even one still waiting for its delay
    EXPECT_FLOAT_EQ(t->localPosition().x, 20);
    EXPECT_FLOAT_EQ(t->localScale().y, 4);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(Tween::kill(t, true), 0);
    // The tween in keep is still running and has no target. Null must not match it.
    EXPECT_EQ(Tween::kill(nullptr), 0);
}

TEST_F(TweenTest, KillAndPauseByIntegerOrObjectId) {
    auto* owner = GameObject::create("owner");
    std::vector<float> v(3, 0.f);
    // Captures i by value, since it is gone once the lambda returns, and v by reference, so the
    // setters write to the shared vector.
    auto make = [&](int i) {
        return Tween::to<float>([&v, i] { return v[i]; }, [&v, i](float x) { v[i] = x; }, 1, 1).setEase(Ease::Linear);
    };
    make(0).setId(98456);
    make(1).setId(owner->transform());
    // Integers and objects both serve as ids. The calls below return how many tweens they matched.
    make(2).setId(7);
    EXPECT_EQ(Tween::pause(owner->transform()), 1);
    EXPECT_EQ(Tween::pauseById(7), 1);
    step(0.5f);
    EXPECT_THAT(v, testing::ElementsAre(0.5f, 0.f, 0.f));
    EXPECT_EQ(Tween::play(owner->transform()), 1);
    // Completing moves entry 0 straight from 0.5 to 1, while the paused entry 2 stays at 0 until
    // playById.
    EXPECT_EQ(Tween::killById(98456, true), 1);
    step(0.25f);
    EXPECT_THAT(v, testing::ElementsAre(1.f, 0.25f, 0.f));
    EXPECT_EQ(Tween::playById(7), 1);
    // Killed without completion, so entry 1 stays at 0.25 in the final check.
    EXPECT_EQ(Tween::kill(owner->transform()), 1);
    step(0.25f);
    EXPECT_THAT(v, testing::ElementsAre(1.f, 0.25f, 0.25f));
}

TEST_F(TweenTest, EndlessTweenHasNoEndSoCompletingOnlyKillsIt) {
    bool done = false;
    Tween t = tweenValue(10, 1).setLoops(-1, LoopType::Yoyo).onComplete([&] { done = true; });
    step(0.5f);
    t.complete();
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(done);
    // The value stays where the half-second step left it, since there is no end to jump to.
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(TweenTest, LinkedTweenDiesSilentlyWithItsObject) {
    auto* owner = GameObject::create("owner");
    bool done = false;
    Tween t = tweenValue(10, 1).setLink(owner).onComplete([&] { done = true; });
    frames(6);
    const float reached = value;
    EXPECT_GT(reached, 0);
    // Only requests the destruction; the object lives on until the frame ends, so the next frame
    // is still needed.
    destroy(owner);
    frames(1);  // the object goes at the end of this frame
    frames(60);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(done);
    EXPECT_LT(value, 10);
}

TEST_F(TweenTest, TweenOfADestroyedTargetIsDroppedSafely) {
    auto* go = GameObject::create("mover");
    bool done = false;
    Tween t = Tween::localMoveY(go->transform(), 5, 1).onComplete([&] { done = true; });
    frames(3);
    destroyImmediate(go);  // the transform's memory is gone now
    // The tween has to notice that its target is gone before it reads or writes through the old
    // pointer.
    frames(2);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(done);
    EXPECT_EQ(Tween::kill(nullptr, true), 0);
}

TEST_F(TweenTest, TweensRunOnInactiveObjects) {
    auto* go = GameObject::create("hidden");
    go->setActive(false);
    Tween::localMoveX(go->transform(), 4, 0.5f);
    // Runs a little longer than the 0.5 s tween, so that it has surely ended whatever the frame
    // length adds up to.
    seconds(0.6f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 4);
}

TEST_F(TweenTest, SeveralTweensMayDriveOneProperty) {
    auto* go = GameObject::create("twice");
    // This tween and the next run at once on one position, so each must write only its own axis
    // and leave the other's progress alone.
    Tween::localMoveX(go->transform(), 10, 1).setEase(Ease::Linear);
    Tween::localMoveY(go->transform(), 4, 0.5f).setEase(Ease::Linear);
    Tween::localMoveX(go->transform(), 2, 0.5f).setRelative().setEase(Ease::Linear).setDelay(2);
    step(0.5f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 5);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 4);
    step(0.5f);
    step(1.5f);
    step(0.5f);  // the relative one starts from where the first left it
    // 10 from the first tween plus the relative 2.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 12);
}

TEST_F(TweenTest, DelayedCallNeverRunsInsideTheCallThatSchedulesIt) {
    int calls = 0;
    Tween::delayedCall(0, [&] { ++calls; });
    // A negative delay acts like zero: the call waits for the next frame and is not lost.
    Tween::delayedCall(-1, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 2);

    // Scheduled from inside a tween callback during the frame step: runs one frame later.
    std::vector<int64_t> ranAt;
    Tween::delayedCall(0, [&] {
        ranAt.push_back(Time::frameCount());
        Tween::delayedCall(0, [&] { ranAt.push_back(Time::frameCount()); });
    });
    frames(3);
    ASSERT_EQ(ranAt.size(), 2u);
    EXPECT_EQ(ranAt[1], ranAt[0] + 1);
}

TEST_F(TweenTest, ScaledDelayedCallWaitsAtTimeScaleZeroUnscaledDoesNot) {
    bool scaled = false, unscaled = false, tweenDone = false;
    Tween::delayedCall(0.5f, [&] { scaled = true; });
    // The last argument picks unscaled time, as setUpdate(true) does for the tween below.
    Tween::delayedCall(0.5f, [&] { unscaled = true; }, true);
    tweenValue(1, 0.5f).setUpdate(true).onComplete([&] { tweenDone = true; });
    Time::setTimeScale(0);
    seconds(1);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    EXPECT_TRUE(tweenDone);
    Time::setTimeScale(1);
    // The scaled call made no progress during the second at scale 0, so it needs its full 0.5 s
    // now.
    seconds(0.55f);
    EXPECT_TRUE(scaled);
}

TEST_F(TweenTest, DelayedCallCanBeLinkedAndKilledWithItsCompletion) {
    auto* canvas = GameObject::create("canvas");
    int calls = 0;
    Tween::delayedCall(1, [&] { ++calls; }, true).setLink(canvas);
    // Adds 10 where the linked call adds 1, so the total tells which ran: 11 would mean the linked
    // call had outlived its object.
    Tween d = Tween::delayedCall(1, [&] { calls += 10; });
    destroy(canvas);
    d.complete();  // completing runs the call at once
    EXPECT_EQ(calls, 10);
    seconds(2);
    // The completed call must not run a second time when its original delay is over.
    EXPECT_EQ(calls, 10);
}

TEST_F(TweenTest, CallbackExceptionsAreLoggedAndSetterExceptionsDropOnlyThatTween) {
    float other = 0;
    tweenValue(1, 1).onUpdate([] { throw std::runtime_error("update broke"); });
    Tween bad = Tween::to<float>([] { return 0.f; }, [](float) { throw std::runtime_error("setter broke"); }, 1, 1);
    Tween good = Tween::to<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1).setEase(Ease::Linear);
    step(0.5f);
    step(0.25f);
    EXPECT_FALSE(bad.isActive());
    EXPECT_TRUE(good.isActive());
    EXPECT_FLOAT_EQ(other, 0.75f);
    EXPECT_FLOAT_EQ(value, 0.75f);  // an onUpdate that throws does not stop its tween
    // The throwing onUpdate is counted on both steps and the setter at least once before its tween
    // is dropped, which makes three.
    EXPECT_GE(h.exceptions(), 3);
}

TEST_F(TweenTest, KillFromInsideItsOwnCallbacksIsSafe) {
    // Declared before it is assigned because the callback captures it by reference and needs the
    // handle of the tween it belongs to.
    Tween self;
    int updates = 0;
    self = tweenValue(10, 1).onUpdate([&] {
        ++updates;
        // Completing from inside onUpdate runs onUpdate again, which gets back to this line. That
        // nested kill must do nothing, or the calls would never end.
        self.kill(true);
        Tween::kill(nullptr, true);
    });
    step(0.1f);
    step(0.1f);
    EXPECT_EQ(updates, 2);  // the completing jump ran onUpdate once more
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(self.isActive());
}

TEST_F(TweenTest, CapacityIsOnlyAHintAndThePoolGrows) {
    Tween::setCapacity(1000, 200);
    // Neither value may be taken literally: reserving room for the largest int would exhaust
    // memory.
    Tween::setCapacity(-5, std::numeric_limits<int>::max());  // nonsense is bounded, not fatal
    std::vector<float> values(1500, 0.f);
    for (size_t i = 0; i < values.size(); ++i)
        Tween::to<float>([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1, 1);
    // Exceeds the 1000 asked for above, so the pool had to grow while tweens were live.
    EXPECT_EQ(TweenSystem::activeCount(), 1500);
    step(1);
    for (float v : values) ASSERT_EQ(v, 1.f);
    EXPECT_EQ(TweenSystem::activeCount(), 0);
}

TEST_F(TweenTest, TweensDoNotSurviveARestartAndTheFrameHookComesBack) {
    bool oldRan = false;
    tweenValue(1, 1).onComplete([&] { oldRan = true; });
    h.restart();
    EXPECT_EQ(TweenSystem::activeCount(), 0);
    bool ran = false;
    // Nothing steps the system by hand here, so the call can only run if frames drive the tweens
    // again after the restart.
    Tween::delayedCall(0.1f, [&] { ran = true; });
    seconds(0.2f);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(oldRan);
}

TEST_F(TweenTest, BadNumbersGiveSafeDefaults) {
    // NaN counts as no duration and no delay, and zero loops still plays once, so a step of zero
    // time reaches the end value and frees the tween.
    tweenValue(5, std::nanf("")).setDelay(std::nanf("")).setLoops(0);
    step(0);
    EXPECT_FLOAT_EQ(value, 5);  // a duration of 0: straight to the end
    EXPECT_EQ(TweenSystem::activeCount(), 0);
}

}  // namespace
