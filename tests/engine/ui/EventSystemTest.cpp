// Headless pointer scripts: where presses, clicks and drags go.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "UiTestUtil.h"

using namespace engine;

namespace {

using Log = std::shared_ptr<std::vector<std::string>>;

// Writes "<object>:<event>" for every event it receives.
class Recorder : public Behaviour,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    explicit Recorder(Log log) : log_(std::move(log)) {}
    void onPointerDown(PointerEventData&) override { put("down"); }
    void onPointerUp(PointerEventData&) override { put("up"); }
    void onPointerClick(PointerEventData&) override { put("click"); }
    void onBeginDrag(PointerEventData&) override { put("begin"); }
    void onDrag(PointerEventData& e) override { put("drag"), lastDelta = e.delta; }
    void onEndDrag(PointerEventData&) override { put("end"); }
    // Kept after the event so that a test can check the delta of the latest drag.
    Vector2 lastDelta;

private:
    int put(const char* what) {
        log_->push_back(gameObject()->name() + ":" + what);
        return 0;
    }
    // Shared with the fixture and the other recorders, so events from different objects end up in
    // one list in the order they happened.
    Log log_;
};

// Presses and clicks, no drags.
class Tapper : public Behaviour, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    explicit Tapper(Log log) : log_(std::move(log)) {}
    void onPointerDown(PointerEventData&) override { log_->push_back(gameObject()->name() + ":down"); }
    void onPointerUp(PointerEventData&) override { log_->push_back(gameObject()->name() + ":up"); }
    void onPointerClick(PointerEventData&) override { log_->push_back(gameObject()->name() + ":click"); }

private:
    Log log_;
};

// Only clicks, so drags bubble past it.
class ClickRecorder : public Behaviour, public PointerClickHandler {
public:
    explicit ClickRecorder(Log log) : log_(std::move(log)) {}
    void onPointerClick(PointerEventData&) override { log_->push_back(gameObject()->name() + ":click"); }

private:
    Log log_;
};

class EventSystemTest : public vessim::test::HeadlessTest {
protected:
    Log log = std::make_shared<std::vector<std::string>>();
    uitest::Pointer pointer{h};
    // Returns what was logged since the last call and empties the log, so one expectation does not
    // see the events of an earlier step.
    std::vector<std::string> take() {
        std::vector<std::string> out = *log;
        log->clear();
        return out;
    }
};

using Events = std::vector<std::string>;

TEST_F(EventSystemTest, PressMoveAndReleaseReachTheTopMostTarget) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* below = uitest::makeBox(canvas->gameObject(), "Below", {0, 0}, {400, 400});
    GameObject* above = uitest::makeBox(canvas->gameObject(), "Above", {100, 0}, {400, 400});
    below->addComponent<Tapper>(log);
    above->addComponent<Tapper>(log);
    frames(1);

    // Below covers x 340 to 740 and Above 440 to 840. So 790 hits Above alone, 390 hits Below
    // alone, and 540 lies in both.
    pointer.tap({540 + 250, 960});  // only inside Above
    EXPECT_EQ(take(), (Events{"Above:down", "Above:up", "Above:click"}));
    pointer.tap({540 - 150, 960});  // only inside Below
    EXPECT_EQ(take(), (Events{"Below:down", "Below:up", "Below:click"}));
    pointer.tap({540, 960});  // both: the later sibling is drawn on top
    EXPECT_EQ(take(), (Events{"Above:down", "Above:up", "Above:click"}));

    // Released elsewhere: pointer-up to the pressed object, no click.
    pointer.down({540, 960});
    // The point (10, 10) is outside both boxes, so the pointer-up can only have come from
    // remembering which object was pressed.
    pointer.up({10, 10});
    EXPECT_EQ(take(), (Events{"Above:down", "Above:up"}));
}

TEST_F(EventSystemTest, CanvasOrderPutsPersistentCanvasesOnTop) {
    Canvas* global = uitest::makeCanvas("Global");
    dontDestroyOnLoad(global->gameObject());
    Canvas* scene = uitest::makeCanvas("Scene");
    scene->setSortingOrder(50);
    Canvas* sceneLow = uitest::makeCanvas("SceneLow");
    sceneLow->setSortingOrder(-5);
    // The three boxes share a centre and grow from the front canvas to the back one, so moving the
    // probe outwards uncovers them one at a time.
    uitest::makeBox(global->gameObject(), "GlobalBox", {0, 0}, {100, 100})->addComponent<Recorder>(log);
    uitest::makeBox(scene->gameObject(), "SceneBox", {0, 0}, {300, 300})->addComponent<Recorder>(log);
    uitest::makeBox(sceneLow->gameObject(), "LowBox", {0, 0}, {500, 500})->addComponent<Recorder>(log);
    frames(1);

    EXPECT_EQ(EventSystem::raycast({540, 960}).gameObject->name(), "GlobalBox");
    // 120 pixels off centre is beyond GlobalBox's half width of 50 but within SceneBox's 150. The
    // next probe, at 200, is left to LowBox with its 250.
    EXPECT_EQ(EventSystem::raycast({540 + 120, 960}).gameObject->name(), "SceneBox");
    EXPECT_EQ(EventSystem::raycast({540 + 200, 960}).gameObject->name(), "LowBox");
    // The full list runs from front to back, so the canvas with order -5 comes last.
    const auto all = EventSystem::raycastAll({540, 960});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].gameObject->name(), "LowBox");
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestEnabledHandler) {
    Canvas* canvas = uitest::makeCanvas();
    // A button whose label is itself a raycast target still clicks.
    GameObject* buttonGo = uitest::makeBox(canvas->gameObject(), "Button", {0, 0}, {300, 100});
    auto* button = buttonGo->addComponent<Button>();
    int clicks = 0;
    button->onClick().add([&] { ++clicks; });
    GameObject* label = createUiObject("Label", buttonGo);
    label->addComponent<Text>()->setText("OK");
    RectTransform::of(label)->setSizeDelta({300, 100});
    frames(1);
    // The ray stops at the label, which handles no click itself; the click then climbs to the
    // button that is its parent.
    EXPECT_EQ(EventSystem::raycast({540, 960}).gameObject.get(), label);
    pointer.tap({540, 960});
    EXPECT_EQ(clicks, 1);

    // Every enabled handler on the object gets the event; a disabled one does not, and an object
    // whose handlers are all disabled is passed over.
    GameObject* parent = uitest::makeBox(canvas->gameObject(), "Parent", {0, 500}, {300, 100});
    parent->addComponent<ClickRecorder>(log);
    GameObject* child = uitest::makeBox(parent, "Child", {0, 0}, {300, 100});
    auto* first = child->addComponent<ClickRecorder>(log);
    child->addComponent<ClickRecorder>(log);
    frames(1);
    // Parent sits 500 above the canvas centre, so its middle is at y 960 + 500 = 1460. Child
    // covers it exactly and takes the hit.
    pointer.tap({540, 1460});
    EXPECT_EQ(take(), (Events{"Child:click", "Child:click"}));
    first->setEnabled(false);
    pointer.tap({540, 1460});
    EXPECT_EQ(take(), (Events{"Child:click"}));
    // With both handlers off, Child is still what the ray hits, but the search for a handler
    // carries on to Parent.
    for (auto* c : child->getComponents<ClickRecorder>()) c->setEnabled(false);
    pointer.tap({540, 1460});
    EXPECT_EQ(take(), (Events{"Parent:click"}));
}

TEST_F(EventSystemTest, DragPastTheThresholdGoesToTheScrollViewInsteadOfClicking) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* viewGo = uitest::makeBox(canvas->gameObject(), "View", {0, 0}, {600, 800});
    auto* view = viewGo->addComponent<ScrollRect>();
    viewGo->addComponent<RectMask2D>();
    GameObject* contentGo = createUiObject("Content", viewGo);
    auto* content = RectTransform::of(contentGo);
    content->setSizeDelta({600, 3000});
    // Pivot and anchors both sit at the top centre, so the content hangs from the view's top edge,
    // and a larger anchored y means it has scrolled further up.
    content->setPivot({0.5f, 1});
    content->setAnchors({0.5f, 1}, {0.5f, 1});
    view->setContent(content);
    view->setHorizontal(false);
    // Without inertia the content stays where the drag left it, so the distance can be checked
    // exactly.
    view->setInertia(false);
    GameObject* buttonGo = uitest::makeBox(contentGo, "Item", {0, -200}, {500, 150});
    RectTransform::of(buttonGo)->setAnchors({0.5f, 1}, {0.5f, 1});
    int clicks = 0;
    buttonGo->addComponent<Button>()->onClick().add([&] { ++clicks; });
    // Button counts clicks while Tapper logs the press and release. Neither takes drags in this
    // test's log, so a drag can reach the scroll view above them.
    buttonGo->addComponent<Tapper>(log);
    frames(1);
    // Read after a frame has run, so the press lands on the item where the anchors really put it.
    const Vector2 at = uitest::screenCentre(buttonGo);

    // A small wobble stays a click.
    pointer.down(at);
    // Six pixels stay under the 10 pixel drag threshold.
    pointer.move(at + Vector2{0, 6});
    pointer.up(at + Vector2{0, 6});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(take(), (Events{"Item:down", "Item:up", "Item:click"}));

    // A drag of 200 pixels up (four steps of 50) scrolls the content and never clicks; the item hears
    // its release at once, when the drag begins. The content follows from where the drag began.
    const float before = content->anchoredPosition().y;
    pointer.drag(at, at + Vector2{0, 200}, 4);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(take(), (Events{"Item:down", "Item:up"}));
    // The first 50 pixel step crosses the threshold and becomes the start of the drag, so only the
    // other three steps move the content: 3 * 50 = 150.
    EXPECT_NEAR(content->anchoredPosition().y - before, 150, 1e-3f);
    EXPECT_FALSE(view->isDragging());
}

TEST_F(EventSystemTest, ACanvasSeenThroughACameraTakesTapsAndDrags) {
    GameObject* camGo = GameObject::create("UICamera");
    // A position away from the origin and a small orthographic size make world units differ from
    // pixels, so a mix-up of the two spaces would show in the checks below.
    camGo->transform()->setPosition({-40, 25, -10});
    auto* cam = camGo->addComponent<Camera>();
    cam->setOrthographicSize(3);
    Canvas* canvas = uitest::makeCanvas();
    canvas->setWorldCamera(cam);
    GameObject* go = uitest::makeBox(canvas->gameObject(), "Button", {-300, 500}, {200, 100});
    int clicks = 0;
    go->addComponent<Button>()->onClick().add([&] { ++clicks; });
    GameObject* pad = uitest::makeBox(canvas->gameObject(), "Pad", {0, -300}, {600, 600});
    auto* rec = pad->addComponent<Recorder>(log);
    frames(1);
    const Vector2 at = uitest::screenCentre(go);
    EXPECT_NEAR(at.x, 540 - 300, 0.01f);
    EXPECT_NEAR(at.y, 960 + 500, 0.01f);
    // The button is 200 x 100, so an offset of (90, 45) is just inside its half size of (100, 50),
    // while 110 sideways is 10 pixels out.
    pointer.tap(at + Vector2{90, 45});
    pointer.tap(at + Vector2{110, 0});  // just outside
    EXPECT_EQ(clicks, 1);
    // Sixty pixels in two steps make 30 a step. Pad is centred at (540, 660), so the drag begins
    // and ends on it.
    pointer.drag({540, 660}, {600, 660}, 2);
    EXPECT_EQ(rec->lastDelta, (Vector2{30, 0}));  // deltas stay in screen pixels
}

TEST_F(EventSystemTest, BlocksRaycastsOffLetsThePointerThrough) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* back = uitest::makeBox(canvas->gameObject(), "Back", {0, 0}, {600, 600});
    back->addComponent<Recorder>(log);
    GameObject* panel = createUiObject("Panel", canvas->gameObject());
    RectTransform::of(panel)->setSizeDelta({600, 600});
    // The group sits on Panel, which has no graphic of its own; what it decides applies to Front
    // below it.
    auto* group = panel->addComponent<CanvasGroup>();
    GameObject* front = uitest::makeBox(panel, "Front", {0, 0}, {600, 600});
    front->addComponent<Recorder>(log);
    frames(1);

    pointer.tap({540, 960});
    EXPECT_EQ(take(), (Events{"Front:down", "Front:up", "Front:click"}));
    // Front is still drawn over Back, but the ray passes it, and the press goes to the box behind.
    group->setBlocksRaycasts(false);
    pointer.tap({540, 960});
    EXPECT_EQ(take(), (Events{"Back:down", "Back:up", "Back:click"}));
    // A child group that ignores its parents blocks again.
    auto* inner = front->addComponent<CanvasGroup>();
    inner->setIgnoreParentGroups(true);
    pointer.tap({540, 960});
    EXPECT_EQ(take(), (Events{"Front:down", "Front:up", "Front:click"}));
    // A switched-off group has no say.
    inner->setEnabled(false);
    pointer.tap({540, 960});
    EXPECT_EQ(take(), (Events{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(EventSystemTest, RaycastTargetFlagAndMasksDecideWhatCanBeHit) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* back = uitest::makeBox(canvas->gameObject(), "Back", {0, 0}, {1000, 1000});
    // Glass is as large as Back and comes later among the siblings, so it would take the hits
    // meant for Back if the flag were ignored.
    uitest::makeBox(canvas->gameObject(), "Glass", {0, 0}, {1000, 1000}, /*raycastTarget*/ false);
    GameObject* maskGo = createUiObject("Mask", canvas->gameObject());
    RectTransform::of(maskGo)->setSizeDelta({200, 200});
    maskGo->addComponent<RectMask2D>()->setPadding({0, 0, 100, 0});  // the right half is cut away
    uitest::makeBox(maskGo, "Clipped", {0, 0}, {800, 800});
    frames(1);
    // The mask spans x 440 to 640, and its right padding of 100 leaves 440 to 540. So 490 hits
    // Clipped and 590 does not, although Clipped itself reaches 940.
    EXPECT_EQ(EventSystem::raycast({540 - 50, 960}).gameObject->name(), "Clipped");
    EXPECT_EQ(EventSystem::raycast({540 + 50, 960}).gameObject.get(), back);
    EXPECT_EQ(EventSystem::raycast({540 + 300, 960}).gameObject.get(), back);
    // Back covers x 40 to 1040 and y 460 to 1460, so nothing lies under (5, 5) and the result is
    // invalid rather than some fallback object.
    EXPECT_FALSE(EventSystem::raycast({5, 5}).isValid());
    // An element scaled to nothing cannot be hit.
    RectTransform::of(maskGo)->setLocalScale({0, 0, 1});
    EXPECT_EQ(EventSystem::raycast({540 - 50, 960}).gameObject.get(), back);
}

TEST_F(EventSystemTest, WorldObjectsBelowTheUiGetTheEventsTheUiDoesNotTake) {
    Canvas* canvas = uitest::makeCanvas();
    // Hud is centred at y 960 + 800 = 1760 and 200 high, so it covers 1660 to 1860. The drag below
    // stays clear of it, and the tap at 1800 lands on it.
    uitest::makeBox(canvas->gameObject(), "Hud", {0, 800}, {1080, 200})->addComponent<Recorder>(log);
    GameObject* ground = GameObject::create("Ground");
    ground->addComponent<Recorder>(log);
    // Stands in for a query into the world: it writes the point that was hit and returns the
    // object, or null when there is none.
    EventSystem::setWorldRaycaster([ground](Vector2 screen, Vector3* world) -> GameObject* {
        *world = {screen.x / 100, screen.y / 100, 0};
        return screen.y < 1700 ? ground : nullptr;
    });
    frames(1);
    pointer.drag({540, 500}, {540, 700}, 2);
    // Each step is 100 pixels, so the first already passes the threshold and yields both the begin
    // and a drag. On release the pointer-up comes before the end of the drag.
    EXPECT_EQ(take(), (Events{"Ground:down", "Ground:begin", "Ground:drag", "Ground:drag", "Ground:up", "Ground:end"}));
    pointer.tap({540, 1800});
    EXPECT_EQ(take(), (Events{"Hud:down", "Hud:up", "Hud:click"}));
    // The raycaster is set on the event system, not on this fixture, and holds a pointer to
    // Ground, so it is cleared before the test ends.
    EventSystem::setWorldRaycaster(nullptr);
}

TEST_F(EventSystemTest, ADragHandlerGetsDeltasAndPositions) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* pad = uitest::makeBox(canvas->gameObject(), "Pad", {0, 0}, {800, 800});
    auto* rec = pad->addComponent<Recorder>(log);
    frames(1);
    pointer.down({540, 960});
    pointer.move({560, 960});  // 20 px: past the 10 px threshold
    EXPECT_EQ(take(), (Events{"Pad:down", "Pad:begin", "Pad:drag"}));
    EXPECT_EQ(rec->lastDelta, (Vector2{20, 0}));
    pointer.move({560, 990});
    // The delta counts from the previous position, not from the press: (560, 990) less (560, 960)
    // is (0, 30).
    EXPECT_EQ(rec->lastDelta, (Vector2{0, 30}));
    ASSERT_NE(EventSystem::currentPointer(), nullptr);
    EXPECT_EQ(EventSystem::currentPointer()->position, (Vector2{560, 990}));
    EXPECT_EQ(EventSystem::currentPointer()->pressPosition, (Vector2{540, 960}));
    pointer.up({560, 990});
    // The drag entry belongs to the second move. Releasing at the same position adds no further
    // drag.
    EXPECT_EQ(take(), (Events{"Pad:drag", "Pad:up", "Pad:end"}));
    // The pointer data lasts from press to release, so callers must expect null between gestures.
    EXPECT_EQ(EventSystem::currentPointer(), nullptr);
}

TEST_F(EventSystemTest, AHandlerThatDestroysItsObjectMidEventIsSafe) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* go = uitest::makeBox(canvas->gameObject(), "Doomed", {0, 0}, {300, 300});
    auto* button = go->addComponent<Button>();
    // The button is added before the recorder and so gets the click first. Its callback destroys
    // the object while the event is still being handed out.
    button->onClick().add([go] { destroyImmediate(go); });
    go->addComponent<ClickRecorder>(log);
    frames(1);
    pointer.tap({540, 960});
    EXPECT_TRUE(take().empty());  // the recorder died with its object before its turn
    // The second tap finds the place empty, which checks that the event system holds on to nothing
    // of the destroyed object.
    pointer.tap({540, 960});
    EXPECT_EQ(h.exceptions(), 0);
}

}  // namespace
