// Small behaviour components, the instance stack and the in-game pausing tracker.
#include <gtest/gtest.h>

#include "Kestrum/UI/InstanceStack.h"
#include "Kestrum/Utility/AutoInactiveTimer.h"
#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "Kestrum/Utility/DelayedInvoker.h"
#include "Kestrum/Utility/ForwardDirectionTracker2D.h"
#include "Kestrum/Utility/ObjectFollower2D.h"
#include "Kestrum/Utility/SetActiveComponentDelayed.h"
#include "Kestrum/Utility/IngamePausingTracker.h"
#include "support/Headless.h"

namespace {

// Drives small components by whole frames or by simulated seconds and checks what they leave
// behind on their objects. Components with a delay or time setting are built inside a BuildScope
// that also sets their fields, and the clock is moved only after the scope has closed. The
// instance stack is tried with two local counter types, and the pausing tracker has a fixture of
// its own, which pauses and resumes the application through the headless harness.
class ComponentsTest : public vessim::test::HeadlessTest {};

// The target at (10, -1) is outside the limit of 3 in x but inside the 4 in y, so the camera ends
// at (3, -1). The limits hold on both sides of zero: an offset of -10 asks for y = -11 and gets
// -4. The camera keeps its own z of -10 and does not take the target's 0.
TEST_F(ComponentsTest, FollowerSitsInsideTheLimits) {
    auto* camera = engine::GameObject::create("camera");
    camera->transform()->setPosition({0, 0, -10});
    camera->addComponent<CameraAreaLimiter>()->setLimit(3, 4);
    auto* follower = camera->addComponent<ObjectFollower2D>();
    auto* target = engine::GameObject::create("target");
    target->transform()->setPosition({10, -1, 0});
    follower->setTarget(target->transform());
    frames(1);
    EXPECT_EQ(camera->transform()->position(), engine::Vector3(3, -1, -10));
    follower->offset = {0, -10};
    frames(1);
    EXPECT_EQ(camera->transform()->position(), engine::Vector3(3, -4, -10));
    follower->setTarget(nullptr);  // stops following
    target->transform()->setPosition({0, 0, 0});
    frames(1);
    EXPECT_EQ(camera->transform()->position(), engine::Vector3(3, -4, -10));
}

// The angle is that of the last step, in degrees counterclockwise from the positive x axis: up is
// 90, down is -90, left is 180. A zero step has no direction; angleOf returns 0 for it, so the
// tracker must skip such a frame or a resting object would turn back to 0.
TEST_F(ComponentsTest, ForwardTrackerFacesTheLastMovement) {
    auto* go = engine::GameObject::create("mover");
    go->transform()->setPosition({0, 5, 0});
    go->addComponent<ForwardDirectionTracker2D>();
    frames(1);  // from the origin up to (0, 5)
    EXPECT_NEAR(go->transform()->rotationZ(), 90, 1e-3);
    go->transform()->setPosition({0, 2, 0});
    frames(1);
    EXPECT_NEAR(go->transform()->rotationZ(), -90, 1e-3);
    frames(3);  // standing still keeps the last rotation
    EXPECT_NEAR(go->transform()->rotationZ(), -90, 1e-3);
    EXPECT_NEAR(ForwardDirectionTracker2D::angleOf({-1, 0}), 180, 1e-3);
    EXPECT_EQ(ForwardDirectionTracker2D::angleOf({0, 0}), 0);
}

TEST_F(ComponentsTest, AutoInactiveTimerWithZeroTimeSwitchesOffNextFrame) {
    engine::GameObject* go = nullptr;
    {
        engine::Engine::BuildScope build;
        go = engine::GameObject::create("flash");
        go->addComponent<AutoInactiveTimer>()->time = 0;
    }
    // Even with a time of zero the object is still active once it is built; it goes off in the
    // next frame.
    EXPECT_TRUE(go->activeSelf());
    frames(1);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(ComponentsTest, DelayedInvokerRunsEachEnablingAndDiesWithItsObject) {
    DelayedInvoker* inv = nullptr;
    int calls = 0;
    {
        engine::Engine::BuildScope build;
        inv = engine::GameObject::create("invoker")->addComponent<DelayedInvoker>();
        inv->delay = 0.5f;
        inv->callback.add([&] { ++calls; });
    }
    seconds(0.6f);
    EXPECT_EQ(calls, 1);
    // The count must still be 1 at the end: the object is on again for only 0.2 s, short of the
    // 0.5 s delay, and the following second passes while it is off.
    inv->gameObject()->setActive(false);
    inv->gameObject()->setActive(true);
    seconds(0.2f);
    inv->gameObject()->setActive(false);  // cancelled before it comes due
    seconds(1.f);
    EXPECT_EQ(calls, 1);
}

// The target sits on an object of its own, so switching the switcher off does not touch it by
// itself. Case one leaves the target on after the delay, case two takes it back on disabling, and
// case three is disabled at 0.2 s of 0.5 s, so the target is never switched on.
TEST_F(ComponentsTest, SetActiveComponentDelayed) {
    struct Case {
        bool inactiveOnDisable;
        bool disableEarly;
        bool wantEnabledAfter;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        engine::GameObject* go = nullptr;
        engine::Behaviour* target = nullptr;
        {
            engine::Engine::BuildScope build;
            go = engine::GameObject::create("switcher");
            target = engine::GameObject::create("target")->addComponent<engine::Behaviour>();
            // Starts off, so an enabled target later can only be the work of the component.
            target->setEnabled(false);
            auto* s = go->addComponent<SetActiveComponentDelayed>();
            s->componentToBeActive = target;
            s->delay = 0.5f;
            s->inactiveOnDisable = c.inactiveOnDisable;
        }
        if (c.disableEarly) {
            seconds(0.2f);
            go->setActive(false);
            seconds(1.f);
        } else {
            seconds(0.6f);
            EXPECT_TRUE(target->enabled());
            go->setActive(false);
        }
        EXPECT_EQ(target->enabled(), c.wantEnabledAfter) << c.inactiveOnDisable << c.disableEarly;
    }
}

// Passing itself as the template argument gives each class a stack of its own; the count shows how
// often it was refreshed.
class Counter : public InstanceStack<Counter> {
public:
    int refreshes = 0;
    void refresh() override { ++refreshes; }
};
// A second stack, there to show that refreshing all Counters does not reach it.
class OtherCounter : public InstanceStack<OtherCounter> {
public:
    int refreshes = 0;
    void refresh() override { ++refreshes; }
};

// The current instance is the one enabled last. Disabling b hands the place back to a, and
// enabling it again puts b on top. Its refresh count goes from 1 on creation to 2 with refreshAll
// and 3 on its return.
TEST_F(ComponentsTest, InstanceStackFollowsTheEnabledState) {
    EXPECT_EQ(Counter::instance(), nullptr);
    auto* a = engine::GameObject::create("a")->addComponent<Counter>();
    auto* b = engine::GameObject::create("b")->addComponent<Counter>();
    auto* other = engine::GameObject::create("o")->addComponent<OtherCounter>();
    EXPECT_EQ(a->refreshes, 1);  // enabling refreshes
    EXPECT_EQ(Counter::instance(), b);
    Counter::refreshAll();
    EXPECT_EQ(a->refreshes, 2);
    EXPECT_EQ(b->refreshes, 2);
    EXPECT_EQ(other->refreshes, 1);
    b->setEnabled(false);
    EXPECT_EQ(Counter::instance(), a);
    b->setEnabled(true);
    EXPECT_EQ(b->refreshes, 3);  // refreshed again on its return
    EXPECT_EQ(Counter::instances(), (std::vector<Counter*>{a, b}));
    engine::destroyImmediate(b->gameObject());
    EXPECT_EQ(Counter::instance(), a);
}

TEST_F(ComponentsTest, InstanceStackStartsEmptyAfterARestart) {
    engine::GameObject::create("a")->addComponent<Counter>();
    // The stack is static and would outlive the objects in it, so a restart has to empty it or
    // instance() would point to a destroyed component.
    h.restart();
    EXPECT_EQ(Counter::instance(), nullptr);
    EXPECT_TRUE(Counter::instances().empty());
}

class PausingTrackerTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        tracker = engine::GameObject::create("tracker")->addComponent<IngamePausingTracker>();
        frames(1);
    }
    // Belongs to its game object; the fixture only borrows it.
    IngamePausingTracker* tracker = nullptr;
};

TEST_F(PausingTrackerTest, ResumeClearsTheMarkOneFrameLater) {
    EXPECT_EQ(IngamePausingTracker::instance().get(), tracker);
    // A time of 0 means no automatic reset, so the mark stays until a resume or an explicit reset.
    tracker->setPausingSource(IngamePausingSource::Ad, 0);
    h.pause(true);
    EXPECT_TRUE(tracker->isPausedByIngameSource());
    h.pause(false);
    // Listeners that run on the resume itself can thus still tell an in-game pause from the player
    // leaving the app.
    EXPECT_TRUE(tracker->isPausedByIngameSource());  // still seen in the resume frame
    frames(1);
    EXPECT_FALSE(tracker->isPausedByIngameSource());
    EXPECT_FALSE(tracker->hasPendingReset());
}

TEST_F(PausingTrackerTest, AutomaticResetAndResumeWithoutASource) {
    // With a time of 1 the mark clears itself: it is still there at 0.9 s and gone at 1.1 s,
    // without a pause or resume.
    tracker->setPausingSource(IngamePausingSource::Rating, 1);
    seconds(0.9f);
    EXPECT_EQ(tracker->pausingSource, IngamePausingSource::Rating);
    seconds(0.2f);
    EXPECT_EQ(tracker->pausingSource, IngamePausingSource::None);

    h.pause(false);  // no source: nothing is scheduled
    EXPECT_FALSE(tracker->hasPendingReset());
}

// The first reset would come due at 1 s, halfway into the Ad source. Were it not cancelled, it
// would clear a mark it does not belong to. An explicit reset acts at once, with no frame in
// between.
TEST_F(PausingTrackerTest, ANewSourceCancelsAPendingReset) {
    tracker->setPausingSource(IngamePausingSource::Rating, 1);
    seconds(0.5f);
    tracker->setPausingSource(IngamePausingSource::Ad, 0);
    seconds(2.f);
    EXPECT_EQ(tracker->pausingSource, IngamePausingSource::Ad);
    tracker->resetPausingSource();
    EXPECT_FALSE(tracker->isPausedByIngameSource());
}

}  // namespace
