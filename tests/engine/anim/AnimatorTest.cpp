/*
 * Drives the keyframe Animator through controllers written as JSON text and checks its poses,
 * events, parameters and error reports. The fixture hands a window object with a Panel child the
 * three-state kWindow controller, and most tests then step that animator by hand, so the elapsed
 * time is exact and no engine frame is needed. Events are observed through Listener components,
 * which write to the shared g_heard list, and through the animator's onEvent signal. The time
 * scale and controller file tests run real engine frames instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiActions.h"
#include "support/Headless.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The numbers here are what the tests compute with. Idle turns 360 degrees in its 1 s loop, so
// 0.25 s is 90 degrees. Open lasts 0.4 s and then hands over to Idle, while Focus has no next
// state and stays current when its 0.2 s are over. Changing a length, key or event time changes
// the expected values below.
const char* kWindow = R"({
  "defaultState": "Idle",
  "parameters": { "Active": false },
  "states": [
    { "name": "Idle", "loop": true, "length": 1,
      "tracks": [ { "property": "rotation", "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 360 } ] } ],
      "events": [ { "time": 0, "name": "tick" } ] },
    { "name": "Open", "length": 0.4, "next": "Idle",
      "tracks": [
        { "property": "scale", "keys": [ { "time": 0, "value": 0, "ease": "OutQuad" }, { "time": 0.4, "value": 1 } ] },
        { "path": "Panel", "property": "alpha", "keys": [ { "time": 0, "value": 0 }, { "time": 0.2, "value": 1 } ] } ],
      "events": [ { "time": 0.2, "name": "half", "argument": "a" }, { "time": 0.4, "name": "opened", "argument": "b" } ] },
    { "name": "Focus", "length": 0.2,
      "tracks": [ { "property": "scaleX", "keys": [ { "time": 0, "value": 1 }, { "time": 0.2, "value": 2 } ] } ] }
  ],
  "transitions": [ { "parameter": "Active", "value": true, "state": "Focus" },
                   { "parameter": "Active", "value": false, "state": "Idle" } ]
})";

// Events bound to named actions, one of them never registered.
const char* kBanner = R"({ "defaultState": "Show", "states": [ { "name": "Show", "length": 1,
  "events": [ { "time": 0.2, "name": "hit", "action": "Test.animRecord", "argument": "left" },
              { "time": 0.5, "action": "Test.animRecord" },
              { "time": 0.8, "name": "plain" },
              { "time": 0.9, "action": "Test.animMissing" } ] } ] })";

// Bad text throws from parse or get, so a typing error in a controller above fails the test that
// uses it.
std::shared_ptr<const AnimatorController> controllerFrom(const char* text) {
    return std::make_shared<const AnimatorController>(nlohmann::json::parse(text).get<AnimatorController>());
}

// Shared by every Listener and by some signal handlers, so the order of entries is the order of
// delivery. SetUp empties it because it outlives a single test.
std::vector<std::string> g_heard;

// Notes each event as id:name(argument), leaving out the brackets when the argument is empty:
// "first:half(a)" but "first:tick".
class Listener : public Behaviour, public AnimationEventReceiver {
public:
    std::string id;
    explicit Listener(std::string i) : id(std::move(i)) {}
    void onAnimationEvent(const std::string& name, const std::string& argument) override {
        g_heard.push_back(id + ":" + name + (argument.empty() ? "" : "(" + argument + ")"));
    }
};

class AnimatorTest : public vessim::test::HeadlessTest {
protected:
    // Members are initialised in this order, after the HeadlessTest base: panel needs window as
    // its parent, and its name must stay "Panel" because the alpha track of Open finds it by that
    // path.
    GameObject* window = GameObject::create("Window");
    CanvasGroup* panel = GameObject::create("Panel", window)->addComponent<CanvasGroup>();
    Animator* anim = nullptr;

    void SetUp() override {
        g_heard.clear();
        anim = window->addComponent<Animator>();
        // Setting the controller already enters the default state; the first test finds Idle
        // current without any advance.
        anim->setController(controllerFrom(kWindow));
    }
    // Steps this one animator without running an engine frame, so nothing else moves and the time
    // scale plays no part.
    void advance(float dt) { anim->advance(dt); }
};

TEST_F(AnimatorTest, DefaultStatePlaysOnEnableAndAgainAfterReEnable) {
    EXPECT_EQ(anim->currentState(), "Idle");
    advance(0.25f);
    EXPECT_FLOAT_EQ(window->transform()->localRotationZ(), 90);
    anim->setBool("Active", true);
    EXPECT_EQ(anim->currentState(), "Focus");
    // Turning the object off and on discards Focus and the changed parameter: the animator is back
    // in Idle at its first pose, not where it left off.
    window->setActive(false);
    window->setActive(true);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_FALSE(anim->getBool("Active"));  // parameters back to their authored values
    EXPECT_FLOAT_EQ(window->transform()->localRotationZ(), 0);
}

TEST_F(AnimatorTest, PlayShowsTheFirstPoseAtOnceThenFollowsTheKeysAndMovesOn) {
    anim->play("Open");
    EXPECT_FLOAT_EQ(window->transform()->localScale().x, 0);
    EXPECT_FLOAT_EQ(panel->alpha(), 0);
    advance(0.2f);
    // The eased value is 1 - (1 - 0.5)^2 = 0.75. The alpha track ends at 0.2 s, so it has reached
    // its last key already.
    EXPECT_FLOAT_EQ(window->transform()->localScale().x, 0.75f);  // OutQuad at one half
    EXPECT_FLOAT_EQ(panel->alpha(), 1);
    // The total is now 0.5 s, past the 0.4 s of Open. Idle has no scale track, so the scale keeps
    // the last value that Open gave it.
    advance(0.3f);
    EXPECT_FLOAT_EQ(window->transform()->localScale().x, 1);
    EXPECT_EQ(anim->currentState(), "Idle");
    // An unknown state is logged and the current one goes on.
    anim->play("Nowhere");
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_TRUE(h.logged("no state 'Nowhere'"));
}

TEST_F(AnimatorTest, EventsReachEnabledReceiversOnTheObjectAndTheSignal) {
    // Of the three listeners one should hear: the second is disabled and the third sits on a child
    // object.
    window->addComponent<Listener>("first");
    window->addComponent<Listener>("off")->setEnabled(false);
    GameObject::create("Other", window)->addComponent<Listener>("child");
    std::vector<std::string> signalled;
    anim->onEvent.add([&](const std::string& n, const std::string& a) { signalled.push_back(n + a); });
    anim->play("Open");
    advance(0.19f);
    EXPECT_TRUE(g_heard.empty());
    // 0.19 s plus 0.01 s lands on the event's time of 0.2 s, which is enough to fire it.
    advance(0.01f);
    EXPECT_THAT(g_heard, ElementsAre("first:half(a)"));
    // One long step crosses a state change: Open ends at 0.4 s and the remaining 0.8 s run in
    // Idle. That fires the tick at its start but does not reach a second loop.
    advance(1);
    EXPECT_THAT(g_heard, ElementsAre("first:half(a)", "first:opened(b)", "first:tick"));
    EXPECT_THAT(signalled, ElementsAre("halfa", "openedb", "tick"));
}

TEST_F(AnimatorTest, EventsThatNameAnActionRunItFromTheRegistry) {
    std::vector<std::string> calls;
    UiActions::registerAction("Test.animRecord", [&](GameObject* sender, const std::string& arg) {
        calls.push_back(sender->name() + ":" + arg);
    });
    auto* banner = GameObject::create("Banner")->addComponent<Animator>();
    banner->setController(controllerFrom(kBanner));
    std::vector<std::string> signalled;
    banner->onEvent.add([&](const std::string& n, const std::string&) { signalled.push_back(n); });
    banner->advance(0.3f);
    EXPECT_THAT(calls, ElementsAre("Banner:left"));
    // The total of 1.3 s passes the end of the 1 s state, which neither loops nor has a next
    // state, so each event fires once.
    banner->advance(1);
    EXPECT_THAT(calls, ElementsAre("Banner:left", "Banner:"));
    // Receivers and the signal still hear every event; one with no name of its own goes by its action's.
    const std::vector<std::string> heard{"hit", "Test.animRecord", "plain", "Test.animMissing"};
    EXPECT_EQ(signalled, heard);
    EXPECT_TRUE(h.logged("unknown UI action 'Test.animMissing' called by 'Banner'"));
    // The registered action refers to the local calls vector, so it has to leave the registry
    // before the test returns.
    UiActions::unregisterAction("Test.animRecord");
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsEveryLoop) {
    window->addComponent<Listener>("l");
    advance(0);  // the start of the loop
    // The zero step fires the tick at time 0, then 2.5 s pass the loop starts at 1 s and 2 s,
    // which makes three. Half a loop remains: 180 degrees.
    advance(2.5f);
    EXPECT_EQ(g_heard.size(), 3u);
    EXPECT_FLOAT_EQ(window->transform()->localRotationZ(), 180);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, BoolParametersSelectStatesWithoutRestartingTheCurrentOne) {
    anim->setBool("Active", true);
    advance(0.1f);
    EXPECT_FLOAT_EQ(window->transform()->localScale().x, 1.5f);
    // A restart of Focus would put scaleX back to 1 instead of leaving it at the halfway value
    // 1.5.
    anim->setBool("Active", true);  // already there: keeps going
    EXPECT_FLOAT_EQ(window->transform()->localScale().x, 1.5f);
    EXPECT_TRUE(anim->getBool("Active"));
    anim->setBool("Active", false);
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->setBool("Missing", true);
    EXPECT_FALSE(anim->getBool("Missing"));
    EXPECT_TRUE(h.logged("no parameter 'Missing'"));
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsAtTimeScaleZero) {
    auto* other = GameObject::create("Other")->addComponent<Animator>();
    other->setController(controllerFrom(kWindow));
    other->setUnscaledTime(true);
    Time::setTimeScale(0);
    // Both animators get the same 15 frames, 0.25 s in all, but the scaled one receives no time
    // and stays at 0 degrees.
    frames(15);
    EXPECT_FLOAT_EQ(window->transform()->localRotationZ(), 0);
    EXPECT_NEAR(other->transform()->localRotationZ(), 90, 1e-3f);
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateOrDestroysTheObjectStopsTheRest) {
    anim->onEvent.add([&](const std::string& n, const std::string&) {
        g_heard.push_back(n);
        // The step of 1 s would also pass "opened" at 0.4 s and the tick of Idle. Changing the
        // state inside the handler must drop both.
        if (n == "half") anim->play("Focus");
    });
    anim->play("Open");
    advance(1);
    EXPECT_THAT(g_heard, ElementsAre("half"));
    EXPECT_EQ(anim->currentState(), "Focus");

    g_heard.clear();
    auto* doomed = GameObject::create("Doomed");
    auto* a2 = doomed->addComponent<Animator>();
    a2->setController(controllerFrom(kWindow));
    a2->onEvent.add([&](const std::string& n, const std::string&) {
        g_heard.push_back(n);
        // The animator is destroyed inside its own advance, so that call must not touch the object
        // or send further events once the handler returns.
        destroyImmediate(doomed);
    });
    a2->play("Open");
    a2->advance(1);
    EXPECT_THAT(g_heard, ElementsAre("half"));
}

TEST_F(AnimatorTest, MalformedControllersAreClearErrors) {
    struct Case {
        const char* json;
        // Text that the error must contain, so that whoever wrote the controller can find the
        // faulty entry.
        const char* mentions;
    };
    const Case cases[] = {
        {R"({"states":[{"name":"A","tracks":[{"property":"wobble","keys":[]}]}]})", "wobble"},
        {R"({"defaultState":"B","states":[{"name":"A"}]})", "'B'"},
        {R"({"states":[{"name":"A","next":"C"}]})", "'C'"},
        {R"({"states":[{"name":"A"},{"name":"A"}]})", "twice"},
        {R"({"states":[{"name":"A"}],"transitions":[{"parameter":"P","state":"A"}]})", "'P'"},
        {R"({"states":[{"name":"A","events":[{"time":-1,"name":"e"}]}]})", "time"},
        {R"({"states":[{"name":"A","events":[{"time":0.5}]}]})", "a name or an action"},
        {R"({"states":[{"name":"A","events":[{"time":0.5,"action":7}]}]})", "action"},
        {R"({"states":[{"name":"A","tracks":[{"property":"x","keys":[{"time":0,"value":1,"ease":"Zig"}]}]}]})", "Zig"},
        {R"({"updateMode":"Sometimes","states":[]})", "updateMode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            (void)nlohmann::json::parse(c.json).get<AnimatorController>();
            // Reached when the conversion did not throw. An exception of another type is not
            // caught here and fails the test too.
            ADD_FAILURE() << "accepted";
        } catch (const nlohmann::json::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST_F(AnimatorTest, ControllerFilesAreReadOnceAndBadOnesLeaveNoStates) {
    const auto root = h.dataDir() / "assets";
    std::filesystem::create_directories(root / "Anim");
    std::ofstream(root / "Anim" / "Window.json") << kWindow;
    std::ofstream(root / "Anim" / "Broken.json") << R"({"states":[{"name":"A","tracks":[{"property":"q","keys":[]}]}]})";
    // The root must be set before the first load, since controllers are named relative to it and
    // without their extension.
    Resources::setAssetRoot(root);
    auto* a = GameObject::create("Loaded")->addComponent<Animator>();
    EXPECT_TRUE(a->setController("Anim/Window"));
    EXPECT_EQ(a->currentState(), "Idle");
    // With the file gone, the second animator can get its controller from memory alone.
    std::filesystem::remove(root / "Anim" / "Window.json");
    EXPECT_TRUE(GameObject::create("Again")->addComponent<Animator>()->setController("Anim/Window"));  // cached

    auto* bad = GameObject::create("Bad")->addComponent<Animator>();
    EXPECT_FALSE(bad->setController("Anim/Broken"));
    EXPECT_TRUE(h.logged("Anim/Broken"));
    EXPECT_FALSE(bad->setController("Anim/Missing"));
    EXPECT_FALSE(bad->hasState("Idle"));
    // With no states at all, playing, setting a parameter and running frames must all do nothing,
    // and the current state stays an empty name.
    bad->play("Idle");
    bad->setBool("Active", true);
    frames(2);
    EXPECT_EQ(bad->currentState(), "");
}

}  // namespace
