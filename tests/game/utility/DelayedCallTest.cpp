// Delayed calls on the start-up root and on a named component; object and transform extensions.
#include <gtest/gtest.h>

#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/TExtension.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/TransformX.h"
#include "support/Headless.h"

namespace {

// Checks delayed calls, which run as routines either on the InitScript root or on a component the
// caller names, and so live exactly as long as their host allows. Time is advanced in frames or
// simulated seconds, and a counter captured by the callback shows whether and how often it ran.
// The remaining cases cover the interface lookups, unique components, random offsets and transform
// setters, which need no clock.
class DelayedCallTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        // TUtils::scheduledCallback runs its calls on this object, so it has to be there before a
        // test schedules one.
        engine::GameObject::create("InitScript")->addComponent<InitScript>();
        engine::SceneManager::registerScene("Other", [] { engine::GameObject::create("thing"); });
    }
};

// A zero delay waits for a frame and not for game time, so a time scale of 0 does not hold it up.
// It neither runs inside the scheduling call nor repeats in later frames.
TEST_F(DelayedCallTest, ZeroDelayRunsNextFrameEvenWithTheTimeStopped) {
    engine::Time::setTimeScale(0);
    int called = 0;
    TUtils::scheduledCallback(0, [&] { ++called; });
    EXPECT_EQ(called, 0);
    frames(1);
    EXPECT_EQ(called, 1);
    frames(3);
    EXPECT_EQ(called, 1);
}

// Only scaled time counts: 0.25 s pass before the stop and 0.2 s after it, 0.45 s in all, so the
// call is still due. The last 0.1 s takes it past 0.5 s. The 2 s at scale 0 add nothing, and
// loading the other scene leaves the root alive.
TEST_F(DelayedCallTest, ScheduledCallSurvivesASceneLoadAndStandsStillAtTimeScaleZero) {
    int called = 0;
    TUtils::scheduledCallback(0.5f, [&] { ++called; });
    engine::SceneManager::loadScene("Other");
    seconds(0.25f);
    engine::Time::setTimeScale(0);
    seconds(2.f);
    EXPECT_EQ(called, 0);
    engine::Time::setTimeScale(1);
    seconds(0.2f);
    EXPECT_EQ(called, 0);
    seconds(0.1f);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Other");
}

TEST_F(DelayedCallTest, EmptyCallbackStartsNothingAndNoRootIsReported) {
    TUtils::scheduledCallback(0, nullptr);
    frames(1);
    // With the root gone there is nothing to run the call on: it is dropped and logged, not kept
    // for a later root.
    engine::destroyImmediate(InitScript::instance()->gameObject());
    int called = 0;
    TUtils::scheduledCallback(0, [&] { ++called; });
    frames(2);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(h.logged("no start-up root"));
}

TEST_F(DelayedCallTest, InvokeDelayedDiesWithItsObjectsDeactivation) {
    auto* go = engine::GameObject::create("host");
    auto* host = go->addComponent<engine::Behaviour>();
    int called = 0;
    TExtension::invokeDelayed(host, 0.1f, [&] { ++called; });
    // Relies on two frames being shorter than the 0.1 s delay, so that the call is still pending
    // when the object goes off.
    frames(2);
    go->setActive(false);
    // Switching the object back on does not revive the call; deactivation drops it for good.
    go->setActive(true);
    seconds(0.5f);
    EXPECT_EQ(called, 0);

    // Undisturbed, it comes due; stopped through its handle, it does not.
    TExtension::invokeDelayed(host, 0.1f, [&] { ++called; });
    // Adds 10 instead of 1, so the final count of 1 shows that the other call ran and this one did
    // not.
    const auto handle = TExtension::invokeDelayed(host, 0.1f, [&] { called += 10; });
    EXPECT_EQ(called, 0);
    host->stopRoutine(handle);
    seconds(0.2f);
    EXPECT_EQ(called, 1);
}

// Not an engine type: a component is found through it only because its class also inherits it. The
// id tells which component a lookup returned.
struct Clickable {
    virtual ~Clickable() = default;
    virtual int id() const = 0;
};
class ClickA : public engine::Behaviour, public Clickable {
public:
    int id() const override { return 1; }
};
class ClickB : public engine::Behaviour, public Clickable {
public:
    int id() const override { return 2; }
};

// The lookup on the object itself ignores its children, while the one in children starts with the
// object and then goes down, so the child comes second. The hidden object also has a ClickA, and a
// count of 2 shows that it was skipped. Without a match the single lookup gives null.
TEST_F(DelayedCallTest, InterfaceLookupsSkipInactiveDescendants) {
    auto* root = engine::GameObject::create("root");
    root->addComponent<ClickA>();
    auto* child = engine::GameObject::create("child", root);
    child->addComponent<ClickB>();
    auto* hidden = engine::GameObject::create("hidden", root);
    hidden->addComponent<ClickA>();
    hidden->setActive(false);

    EXPECT_EQ(TExtension::GetInterfaces<Clickable>(root).size(), 1u);
    EXPECT_EQ(TExtension::GetInterface<Clickable>(root)->id(), 1);
    const auto all = TExtension::GetInterfacesInChildren<Clickable>(root);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->id(), 2);
    EXPECT_EQ(TExtension::GetInterface<Clickable>(child)->id(), 2);
    EXPECT_EQ(TExtension::GetInterface<Clickable>(engine::GameObject::create("empty")), nullptr);
    // GetInterface<ClickA> does not compile: ClickA is a class, not an interface.
}

TEST_F(DelayedCallTest, AddUniqueComponentReusesALiveOneOnly) {
    auto* go = engine::GameObject::create("go");
    auto* a = TExtension::addUniqueComponent<ClickA>(go);
    EXPECT_EQ(TExtension::addUniqueComponent<ClickA>(go), a);
    // No frame runs before the next call, so a component already marked for destruction must not
    // be handed out again.
    engine::destroy(a);
    auto* fresh = TExtension::addUniqueComponent<ClickA>(go);
    EXPECT_NE(fresh, a);
}

TEST_F(DelayedCallTest, RandomOffsetsStayInRange) {
    for (int i = 0; i < 50; ++i) {
        const auto p = TExtension::getRandomOffsetPosition(2.f, Dimension::TwoD);
        EXPECT_EQ(p.z, 0.f);
        EXPECT_LE(std::fabs(p.x), 2.f);
        EXPECT_LE(std::fabs(TExtension::getRandomSignedNumber(0.5f)), 0.5f);
    }
    EXPECT_EQ(TExtension::withAlpha(engine::Color(0.1f, 0.2f, 0.3f, 1), 0.5f), engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
}

// The child at local (1, 2, 3) under a parent at (10, 20, 0) stands at (11, 22, 3). Setting the
// world x to 5 makes its local x -5, which the next check relies on.
TEST_F(DelayedCallTest, TransformSettersChangeOnlyTheirCoordinates) {
    auto* parent = engine::GameObject::create("parent");
    parent->transform()->setPosition({10, 20, 0});
    auto* go = engine::GameObject::create("go", parent);
    go->transform()->setLocalPosition({1, 2, 3});
    TransformX::setPositionX(go->transform(), 5);
    EXPECT_EQ(go->transform()->position(), engine::Vector3(5, 22, 3));
    TransformX::setLocalPositionY(go->transform(), -1);
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(-5, -1, 3));

    auto* twin = engine::GameObject::create("twin", parent);
    twin->transform()->setLocalPosition({1, 2, 3});
    go->transform()->setLocalPosition({1, 2, 3});
    // The two setters are compared on twins with the same start: both must reach (7, 8) and keep z
    // at 3.
    TransformX::setPositionXY(go->transform(), {7, 8});
    TransformX::setPosition2D(twin->transform(), {7, 8});
    EXPECT_EQ(go->transform()->position(), twin->transform()->position());
    EXPECT_EQ(go->transform()->position().z, 3.f);

    TransformX::setScaleY(go->transform(), 2);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(1, 2, 1));
}

TEST_F(DelayedCallTest, ClearAllChildrenDestroysEveryChild) {
    auto* parent = engine::GameObject::create("parent");
    TransformX::clearAllChildren(parent->transform());  // none: nothing happens
    for (int i = 0; i < 3; ++i) engine::GameObject::create("c", parent);
    TransformX::clearAllChildren(parent->transform());
    // The children are counted a frame later, when their destruction has gone through. Three of
    // them would show up a loop that skips some as the list shrinks.
    frames(1);
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

}  // namespace
