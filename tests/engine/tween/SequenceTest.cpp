/*
 * Checks how a sequence places tweens, intervals and callbacks on one timeline and plays them.
 * Tests build a sequence from linear tweens over the fixture's floats, advance TweenSystem by hand
 * and compare values and the callback log at known times. They go from plain playback, through
 * long steps, delays, loops, kills and lost targets, to refused input and an empty timeline.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "support/Headless.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class SequenceTest : public vessim::test::HeadlessTest {
protected:
    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;

    // The getter and setter hold v by reference, so the float must outlive the tween. The linear
    // ease makes expected values simple fractions: 0 to 10 over 1 s gives 2.5 after 0.25 s.
    static Tween drive(float& v, float end, float duration) {
        return Tween::to<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration).setEase(Ease::Linear);
    }
    static void step(float dt) { TweenSystem::update(dt, dt); }
};

// The timeline is a from 0 to 1 s, b joined at 0, c inserted at 0.25, a gap up to 1.5, the
// callback there, then a back to 0 by 2 s. The insert lies inside the existing span and adds no
// length.
TEST_F(SequenceTest, TimelineOfAppendJoinInsertIntervalAndCallback) {
    int aUpdates = 0;
    Sequence s = Tween::sequence();
    s.append(drive(a, 10, 1).onUpdate([&] { ++aUpdates; }).onComplete([&] { log.push_back("A done"); }))
        .join(drive(b, 4, 0.5f))
        .appendInterval(0.5f)
        .appendCallback([&] { log.push_back("callback"); })
        .append(drive(a, 0, 0.5f))  // starts from wherever A left the value
        .insert(0.25f, drive(c, 1, 0.25f))
        .onStart([&] { log.push_back("start"); })
        .onComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.duration(), 2);

    step(0.25f);
    EXPECT_FLOAT_EQ(a, 2.5f);
    EXPECT_FLOAT_EQ(b, 2);
    // Time has only just reached c's place at 0.25, so c has made no progress yet.
    EXPECT_FLOAT_EQ(c, 0);
    step(0.25f);
    EXPECT_FLOAT_EQ(b, 4);
    EXPECT_FLOAT_EQ(c, 1);
    // Goes from 0.5 to 1.5, past the end of the first tween and exactly onto the callback, which
    // must already run at its own time.
    step(1);
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_THAT(log, ElementsAre("start", "A done", "callback"));
    step(0.25f);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_TRUE(s.isActive());
    step(0.25f);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_THAT(log, ElementsAre("start", "A done", "callback", "done"));
    EXPECT_FALSE(s.isActive());
    EXPECT_GE(aUpdates, 3);  // members keep their own update callbacks
}

TEST_F(SequenceTest, OneLongStepPlaysEverythingInTimelineOrder) {
    auto* go = GameObject::create("wow");
    Transform* t = go->transform();
    t->setLocalScale({0, 0, 0});
    Tween::sequence()
        .append(Tween::scale(t, 1, 0.2f).setEase(Ease::OutBack).onComplete([&] { log.push_back("in"); }))
        .appendInterval(0.5f)
        .appendCallback([&] { log.push_back("fade"); })
        .append(Tween::scale(t, 0, 0.2f).setEase(Ease::InBack).onStart([&] {
            // Logs the scale at the moment the second tween starts. Reading 1 shows that the first
            // tween had written its end value by then, although both play inside one step.
            log.push_back("out from " + std::to_string(static_cast<int>(t->localScale().x)));
        }))
        .onComplete([&] { log.push_back("done"); });
    step(5);
    EXPECT_THAT(log, ElementsAre("in", "fade", "out from 1", "done"));
    EXPECT_FLOAT_EQ(t->localScale().x, 0);
}

TEST_F(SequenceTest, MemberDelayMovesItsPlaceAndJoinFollowsIt) {
    // The delay moves the place of a to 0.5 s, and b joins that moved place instead of 0. At 1 s
    // both are half way.
    Tween::sequence().append(drive(a, 1, 1).setDelay(0.5f)).join(drive(b, 1, 1));
    step(0.5f);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 0);
    step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(SequenceTest, RestartLoopsRewindAndRunCallbacksEachLoop) {
    int calls = 0;
    bool done = false;
    Tween::sequence()
        .append(drive(a, 10, 1))
        .appendCallback([&] { ++calls; })
        .setLoops(2, LoopType::Restart)
        .onComplete([&] { done = true; });
    // One loop lasts 1 s, so 1.25 s ends the first, runs its callback and leaves a at a quarter of
    // the second. The 2.5 requires a rewind to 0, not a fresh start from 10.
    step(1.25f);
    EXPECT_FLOAT_EQ(a, 2.5f);
    EXPECT_EQ(calls, 1);
    step(0.75f);
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBack) {
    Sequence s = Tween::sequence().append(drive(a, 10, 1)).append(drive(b, 10, 1)).setLoops(2, LoopType::Yoyo);
    step(1.5f);
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_FLOAT_EQ(b, 5);
    // The timeline turns at 2 s. At 2.5 s it is back at position 1.5, where a is still at its end
    // and only b moves.
    step(1);  // half a second into the way back
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_FLOAT_EQ(b, 5);
    step(1);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_TRUE(s.isActive());
    step(0.5f);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, TaggedSequenceIsKilledByIdAndLinkedOneDiesWithItsObject) {
    constexpr int kTag = 98456;
    bool done = false;
    Tween::sequence().append(drive(a, 1, 1)).setId(kTag).onComplete([&] { done = true; });
    auto* owner = GameObject::create("owner");
    Sequence linked = Tween::sequence().append(drive(b, 1, 1)).setLink(owner).onComplete([&] { done = true; });
    step(0.5f);
    // A kill without completion leaves a at 0.5 and runs no onComplete.
    EXPECT_EQ(Tween::killById(kTag), 1);
    destroyImmediate(owner);
    step(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FALSE(done);
    EXPECT_FALSE(linked.isActive());
}

TEST_F(SequenceTest, MemberWhoseTargetIsDestroyedIsSkippedAndTheRestGoesOn) {
    auto* gone = GameObject::create("gone");
    bool done = false;
    Tween::sequence()
        .append(Tween::localMoveX(gone->transform(), 5, 1))
        .join(drive(a, 1, 1))
        .onComplete([&] { done = true; });
    step(0.25f);
    // Only the tween of the lost transform drops out; a still reaches its end and the sequence
    // completes.
    destroyImmediate(gone);
    step(1);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, KillWithCompletionFinishesTheTimeline) {
    Sequence s = Tween::sequence()
                     .append(drive(a, 3, 1))
                     .appendCallback([&] { log.push_back("cb"); })
                     .append(drive(b, 2, 1))
                     .setDelay(10)
                     .onComplete([&] { log.push_back("done"); });
    // Nothing has been stepped and the delay is 10 s, yet completing skips the wait, writes both
    // end values and runs the callback before onComplete.
    s.kill(true);
    EXPECT_FLOAT_EQ(a, 3);
    EXPECT_FLOAT_EQ(b, 2);
    EXPECT_THAT(log, ElementsAre("cb", "done"));
}

TEST_F(SequenceTest, MisuseIsRefusedWithoutHarm) {
    Tween running = drive(a, 1, 1);
    step(0.5f);
    Sequence s = Tween::sequence().append(running);  // already started: not taken
    EXPECT_FLOAT_EQ(s.duration(), 0);
    Tween member = drive(b, 1, 1);
    Sequence other = Tween::sequence().append(member);
    s.append(member);  // already in a sequence
    EXPECT_FLOAT_EQ(s.duration(), 0);
    s.append(Tween());
    // Had these been applied, the duration would no longer be 1.
    member.setDelay(3).setLoops(4);  // fixed once placed
    EXPECT_FLOAT_EQ(other.duration(), 1);
    EXPECT_EQ(Tween::pause(nullptr), 0);
    member.kill();  // a member killed through its handle is only dropped
    // The dropped member still leaves its second on the timeline, so the sequence ends here
    // without writing b.
    step(1);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FALSE(other.isActive());
}

TEST_F(SequenceTest, EmptySequenceCompletesAtItsFirstStep) {
    bool done = false;
    int calls = 0;
    Tween::sequence().appendCallback([&] { ++calls; }).onComplete([&] { done = true; });
    EXPECT_FALSE(done);
    // The timeline has no length, so a step of zero time is enough to run the callback and
    // complete. Building it runs neither.
    step(0);
    EXPECT_TRUE(done);
    EXPECT_EQ(calls, 1);
}

}  // namespace
