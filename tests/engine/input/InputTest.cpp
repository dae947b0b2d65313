// Polling the pointer and keys: fed events take effect in the next frame, in order.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "support/Headless.h"

using namespace engine;

namespace {

class InputTest : public vessim::test::HeadlessTest {};

// What a game component sees in its update.
class Watcher : public Behaviour {
public:
    void update() override {
        if (Input::backKeyDown()) ++backPresses;
        if (Input::getMouseButtonDown()) downs.push_back(Input::mousePosition());
        if (Input::getMouseButtonUp()) ++ups;
        held.push_back(Input::getMouseButton());
        text += Input::inputString();
    }
    int backPresses = 0;
    int ups = 0;
    std::vector<Vector2> downs;
    std::vector<bool> held;
    std::string text;
};

TEST_F(InputTest, TheBackKeyReachesAListenerOncePerPress) {
    auto* w = GameObject::create("Listener")->addComponent<Watcher>();
    frames(1);
    Input::pressBackKey();
    EXPECT_EQ(w->backPresses, 0);  // not before the next frame
    frames(1);
    EXPECT_EQ(w->backPresses, 1);
    frames(3);
    EXPECT_EQ(w->backPresses, 1);
    // Held down it does not repeat; the device's back button arrives as the same key.
    Input::feedKeyDown(KeyCode::Escape);
    frames(1);
    Input::feedKeyDown(KeyCode::Escape);
    frames(1);
    Input::feedKeyUp(KeyCode::Escape);
    frames(1);
    EXPECT_EQ(w->backPresses, 2);
    EXPECT_FALSE(Input::getKey(KeyCode::Escape));
}

TEST_F(InputTest, ThePrimaryPointerIsPolledPerFrame) {
    auto* w = GameObject::create("Watcher")->addComponent<Watcher>();
    frames(1);
    w->held.clear();
    Input::feedPointerDown({100, 200});
    frames(1);
    Input::feedPointerMove({150, 200});
    frames(1);
    EXPECT_EQ(Input::mousePosition(), (Vector2{150, 200}));
    Input::feedPointerUp({150, 250});
    frames(1);
    // A tap within one frame is seen as both, and the pointer is not held after it.
    Input::feedPointerDown({10, 10});
    Input::feedPointerUp({10, 10});
    frames(1);
    EXPECT_EQ(w->downs, (std::vector<Vector2>{{100, 200}, {10, 10}}));
    EXPECT_EQ(w->ups, 2);
    EXPECT_EQ(w->held, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 10}));
}

TEST_F(InputTest, ASecondFingerIsIgnoredAndEventsKeepTheirOrder) {
    Input::feedPointerDown({100, 100});
    Input::feedPointerDown({900, 900});  // multi-touch is off
    Input::feedPointerMove({120, 100});
    Input::feedPointerUp({130, 100});
    Input::feedPointerUp({140, 100});  // nothing is down any more
    frames(1);
    const auto& e = Input::pointerEventsThisFrame();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(e[0].position, (Vector2{100, 100}));
    EXPECT_EQ(e[1].kind, PointerEvent::Kind::Move);
    EXPECT_EQ(e[2].kind, PointerEvent::Kind::Move);  // the release moved the pointer first
    EXPECT_EQ(e[2].position, (Vector2{130, 100}));
    EXPECT_EQ(e[3].kind, PointerEvent::Kind::Up);
    frames(1);
    EXPECT_TRUE(Input::pointerEventsThisFrame().empty());
}

TEST_F(InputTest, TypedTextAndEditingKeysArriveForOneFrame) {
    auto* w = GameObject::create("Watcher")->addComponent<Watcher>();
    Input::feedText("Zoë");
    Input::feedKeyDown(KeyCode::Backspace);
    Input::feedKeyDown(KeyCode::Backspace);  // a held key repeating
    frames(1);
    EXPECT_EQ(w->text, "Zoë");
    EXPECT_EQ(Input::keysDownThisFrame(), (std::vector<KeyCode>{KeyCode::Backspace, KeyCode::Backspace}));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Backspace));
    frames(1);
    EXPECT_TRUE(Input::inputString().empty());
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Backspace));
    EXPECT_TRUE(Input::getKey(KeyCode::Backspace));
}

TEST_F(InputTest, StateDoesNotSurviveARestart) {
    Input::feedPointerDown({5, 5});
    Input::setTextInputActive(true);
    frames(1);
    EXPECT_TRUE(Input::getMouseButton());
    h.restart();
    EXPECT_FALSE(Input::getMouseButton());
    EXPECT_FALSE(Input::textInputActive());
    Input::pressBackKey();
    frames(1);
    EXPECT_TRUE(Input::backKeyDown());
}

}  // namespace
