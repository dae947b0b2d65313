// Layout fitters: the width scaler on a tall phone and a tablet, safe-area anchors for the simulated
// devices and the conform switches, aspect-ratio interpolation, covering a parent, orientation.
#include <vector>

#include "Helper/Device.h"
#include "Kestrum/UI/AnchorNonCanvas.h"
#include "Kestrum/UI/RatioFitterBehavior.h"
#include "Kestrum/UI/EditorSimulation.h"
#include "Kestrum/UI/ImageSizeFitterLocal.h"
#include "Kestrum/UI/OrientationTracker.h"
#include "Kestrum/UI/SafeArea.h"
#include "Kestrum/UI/ScaledSizeFitter.h"
#include "Kestrum/UI/SpriteRendererWidthFitter.h"
#include "Kestrum/UI/UiWidthScaler.h"
#include "Helper/GameplayHelper.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "UifwTestSupport.h"
#include "engine/platform/Screen.h"

namespace {

using uifwtest::makeRect;

// Runs headless: a test fakes the screen, builds objects carrying a fitter, steps frames and reads
// back the transform the fitter wrote. Where a fitter must see its fields at the moment it starts,
// it is added inside a BuildScope, which holds the start back until the scope closes; elsewhere
// fields are set after addComponent and a frame or more is run before checking. Screen size,
// device orientation and editor simulation are global state, so tests set what they depend on
// before creating components.
class FittersTest : public vessim::test::HeadlessTest {
protected:
    // Sets the pixel size and the orientation Device remembers together, so a scaler never meets a
    // new size with an orientation left over from earlier. Tests that need only a size call
    // Screen::setSize directly.
    static void screen(int w, int h) {
        engine::Screen::setSize(w, h);
        Device::setScreenOrientation(engine::ScreenOrientation::Portrait);
    }
};

// The expected numbers come from a 1080 x 1920 design. 1080 / 1080 gives width scale 1, 2340 /
// 1920 gives height scale 1.21875, and the overall scale is their ratio, 1 / 1.21875 = 0.8205.
TEST_F(FittersTest, WidthScalerOnATallPhoneKeepsTheDesignedHeightOnScreen) {
    screen(1080, 2340);
    EXPECT_FLOAT_EQ(UiWidthScaler::WidthScale(), 1.f);
    EXPECT_FLOAT_EQ(UiWidthScaler::HeightScale(), 1.21875f);
    EXPECT_NEAR(UiWidthScaler::WidthScaleAll(), 0.8205128f, 1e-6f);
    EXPECT_FLOAT_EQ(UiWidthScaler::CanvasSizeDeltaX(), 1080.f);
    EXPECT_NEAR(UiWidthScaler::CanvasSizeDeltaY(), 2340.f, 0.01f);

    engine::RectTransform* rt = makeRect("Panel", nullptr, {1080, 200});
    auto* scaler = rt->gameObject()->addComponent<UiWidthScaler>();
    frames(1);
    EXPECT_NEAR(rt->localScale().x, 0.8205128f, 1e-6f);
    // The designed height is stretched before the object is scaled down: 200 x 1.21875 = 243.75,
    // and 243.75 x 0.8205 brings it back to 200 in the next check. Changing only one of the two
    // factors would break that balance.
    EXPECT_NEAR(rt->sizeDelta().y, 243.75f, 1e-3f);
    EXPECT_NEAR(rt->sizeDelta().y * rt->localScale().y, 200.f, 1e-3f);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 1080.f) << "a narrow screen keeps the widths";
    // The scaler multiplies the size it finds, so it switches itself off after one pass; a second
    // pass would stretch the 243.75 again.
    EXPECT_FALSE(scaler->enabled());
}

// At 1536 x 2048 the width scale (1536 / 1080 = 1.4222) exceeds the height scale (2048 / 1920 =
// 1.0667), so the object keeps scale 1 and its width grows by the ratio of the two, 1.3333. The
// canvas becomes 1080 x 1.3333 = 1440 wide.
TEST_F(FittersTest, WidthScalerOnATabletWidensTheWidths) {
    screen(1536, 2048);
    EXPECT_NEAR(UiWidthScaler::WidthScale(), 1.4222222f, 1e-6f);
    EXPECT_NEAR(UiWidthScaler::HeightScale(), 1.0666667f, 1e-6f);
    EXPECT_FLOAT_EQ(UiWidthScaler::WidthScaleAll(), 1.f);
    EXPECT_NEAR(UiWidthScaler::CanvasSizeDeltaX(), 1440.f, 1e-3f);

    engine::RectTransform* rt = makeRect("Panel", nullptr, {300, 200});
    rt->gameObject()->addComponent<UiWidthScaler>();
    engine::RectTransform* full = makeRect("Full", nullptr, {10, 10});
    full->gameObject()->addComponent<ScaledSizeFitter>();
    frames(1);
    EXPECT_FLOAT_EQ(rt->localScale().x, 1.f);
    // 300 x 1.3333 = 400, while the height below stays at its designed 200.
    EXPECT_NEAR(rt->sizeDelta().x, 400.f, 1e-3f);
    EXPECT_FLOAT_EQ(rt->sizeDelta().y, 200.f);
    // ScaledSizeFitter ignores the authored 10 x 10 and takes the whole canvas, 1440 x 1920.
    EXPECT_NEAR(full->sizeDelta().x, 1440.f, 1e-3f);
    EXPECT_FLOAT_EQ(full->sizeDelta().y, 1920.f);
}

// One simulated device at one screen size, with the anchors expected from it. Anchors are
// fractions of the screen measured from the bottom left, so the table divides pixel edges by the
// width or height.
struct SafeAreaCase {
    SimDevice device;
    int width, height;
    engine::Vector2 anchorMin, anchorMax;
};

// Devices appear in both portrait and landscape because the inset moves to other edges when the
// screen turns. On the 1125 x 2436 screen, for example, the safe rectangle runs from pixel 102 to
// 2304 vertically, giving y anchors 102 / 2436 and 2304 / 2436 with the full width kept.
TEST_F(FittersTest, SafeAreaAnchorsForEachSimulatedDevice) {
    EditorSimulation::setEnabled(true);
    const SafeAreaCase cases[] = {
        {SimDevice::iPhoneX, 1125, 2436, {0, 102.f / 2436}, {1, 2304.f / 2436}},
        {SimDevice::iPhoneX, 2436, 1125, {132.f / 2436, 63.f / 1125}, {2304.f / 2436, 1}},
        {SimDevice::iPhoneXsMax, 1242, 2688, {0, 102.f / 2688}, {1, 2556.f / 2688}},
        {SimDevice::iPhoneXsMax, 2688, 1242, {132.f / 2688, 63.f / 1242}, {2556.f / 2688, 1}},
        {SimDevice::Pixel3XL_LSL, 1440, 2960, {0, 0}, {1, 2789.f / 2960}},
        {SimDevice::Pixel3XL_LSL, 2960, 1440, {0, 0}, {2789.f / 2960, 1}},
        {SimDevice::Pixel3XL_LSR, 2960, 1440, {171.f / 2960, 0}, {1, 1}},
        {SimDevice::None, 1080, 1920, {0, 0}, {1, 1}},
    };
    for (const SafeAreaCase& c : cases) {
        // The size is set before the component exists, so its first pass already works with this
        // row's screen.
        engine::Screen::setSize(c.width, c.height);
        engine::RectTransform* panel = makeRect("Panel", nullptr, {0, 0});
        auto* safe = panel->gameObject()->addComponent<SafeArea>();
        safe->Sim = c.device;
        frames(2);
        EXPECT_NEAR(panel->anchorMin().x, c.anchorMin.x, 1e-5f) << static_cast<int>(c.device) << " " << c.width;
        EXPECT_NEAR(panel->anchorMin().y, c.anchorMin.y, 1e-5f) << static_cast<int>(c.device) << " " << c.width;
        EXPECT_NEAR(panel->anchorMax().x, c.anchorMax.x, 1e-5f) << static_cast<int>(c.device) << " " << c.width;
        EXPECT_NEAR(panel->anchorMax().y, c.anchorMax.y, 1e-5f) << static_cast<int>(c.device) << " " << c.width;
        // Each row gets a fresh panel, so no anchors carry over from the row before.
        engine::destroy(panel->gameObject());
    }
}

// Compares three panels on one device: A follows the safe area on both axes, B ignores it
// vertically, and C gives up only the top edge. The expected values are computed from the
// rectangle the engine reports, so the test does not depend on that device's exact pixels.
TEST_F(FittersTest, SafeAreaConformSwitchesAndTheEnginesOwnDevice) {
    ASSERT_TRUE(engine::Screen::simulateDevice("notch-phone"));
    const engine::Rect r = engine::Screen::safeArea();
    // This local h hides the fixture's h, which other tests use for the log and for restarts.
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // Guards the test itself: without a real vertical inset, A, B and C would end with the same
    // anchors and the switches would prove nothing.
    ASSERT_LT(r.height, h);

    engine::RectTransform* a = makeRect("A", nullptr, {0, 0});
    a->gameObject()->addComponent<SafeArea>();
    engine::RectTransform* b = makeRect("B", nullptr, {0, 0});
    b->gameObject()->addComponent<SafeArea>()->ConformY = false;
    engine::RectTransform* c = makeRect("C", nullptr, {0, 0});
    c->gameObject()->addComponent<SafeArea>()->top = false;
    frames(2);
    EXPECT_NEAR(a->anchorMin().y, r.y / h, 1e-5f);
    EXPECT_NEAR(a->anchorMax().y, (r.y + r.height) / h, 1e-5f);
    EXPECT_NEAR(a->anchorMax().x, (r.x + r.width) / w, 1e-5f);
    EXPECT_FLOAT_EQ(b->anchorMin().y, 0.f);
    EXPECT_FLOAT_EQ(b->anchorMax().y, 1.f);
    // With top off, the bottom edge must still follow the inset; only the upper anchor goes out to
    // 1.
    EXPECT_NEAR(c->anchorMin().y, r.y / h, 1e-5f);
    EXPECT_FLOAT_EQ(c->anchorMax().y, 1.f);
}

// GameObject::create gives a plain transform, which has no anchors to set, so the component logs
// the problem and destroys its whole object, not just itself. The Ref is what makes this
// checkable, as it reads false once the object is gone, where a raw pointer would dangle.
TEST_F(FittersTest, SafeAreaWithoutARectangleRemovesItsObject) {
    engine::Ref<engine::GameObject> go(engine::GameObject::create("Plain"));
    go->addComponent<SafeArea>();
    frames(1);
    EXPECT_FALSE(go);
    EXPECT_TRUE(h.logged("SafeArea needs a rectangle transform"));
}

TEST_F(FittersTest, AspectRatioInterpolatesAndExtrapolates) {
    const engine::Sprite narrow = engine::Sprite::named("UI/Panel");
    const engine::Sprite wide = engine::Sprite::named("UI/Tile");
    struct Case {
        int w, h;
        float scale;
        const engine::Sprite* sprite;
    };
    // Entries at 0.5 (scale 1) and 0.75 (scale 2).
    const Case cases[] = {
        {450, 1000, 0.8f, &narrow},   // 0.45: t = -0.2
        {625, 1000, 1.5f, &wide},     // 0.625: t = 0.5
        {600, 1000, 1.4f, &narrow},   // 0.6: t = 0.4
        {1000, 1000, 3.f, &wide},     // 1.0: t = 2
    };
    for (const Case& c : cases) {
        engine::Screen::setSize(c.w, c.h);
        auto* go = engine::GameObject::create("Background");
        auto* sr = go->addComponent<engine::SpriteRenderer>();
        auto* arb = go->addComponent<AspectRatioBehavior>();
        arb->updateSprites = true;
        // The entries are given with the larger ratio first, so the result must not depend on
        // their order in the list.
        arb->ratios = {RatioToImage(0.75f, 2.f, {0, 10, 0}, wide), RatioToImage(0.5f, 1.f, {0, 0, 0}, narrow)};
        frames(2);
        EXPECT_NEAR(go->transform()->localScale().x, c.scale, 1e-5f) << c.w << "x" << c.h;
        EXPECT_NEAR(go->transform()->localPosition().y, (c.scale - 1.f) * 10.f, 1e-4f);
        EXPECT_TRUE(sr->sprite() == *c.sprite) << c.w << "x" << c.h;
        engine::destroy(go);
    }
}

// Pins that edits to the list are noticed without any call: lScale is changed in place and the
// next frame shows it. A single entry at exactly the screen's aspect, 0.5, is applied as it
// stands.
TEST_F(FittersTest, AspectRatioReappliesWhenAnEntryChanges) {
    engine::Screen::setSize(500, 1000);
    auto* go = engine::GameObject::create("Background");
    auto* arb = go->addComponent<AspectRatioBehavior>();
    arb->ratios = {RatioToImage(0.5f, 1.f, {0, 0, 0}, {})};
    frames(2);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.f);
    arb->ratios[0].lScale = 1.2f;
    frames(1);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.2f);
}

// Covering means filling the parent on one axis and overflowing on the other while the picture
// keeps its own aspect. Which axis is matched depends on comparing the picture's aspect with the
// parent's, not with the screen's.
TEST_F(FittersTest, ImageSizeFitterLocalCoversItsParentWhateverTheScreen) {
    // A square-ish screen, a tall parent and a wide picture: the picture takes the parent's height.
    screen(1000, 1000);
    engine::RectTransform* parent = makeRect("Parent", nullptr, {400, 1000});
    engine::RectTransform* pic = makeRect("Picture", parent->gameObject(), {10, 10});
    {
        engine::Engine::BuildScope build;  // authored fields are set before the component starts
        pic->gameObject()->addComponent<engine::Image>()->setSprite("UI/Bar/Back");  // 400 x 40: aspect 10
        // Without the delay the fit happens as the component starts, at the closing brace of the
        // scope, so the checks below run without stepping a frame. The parent's height of 1000
        // times aspect 10 gives the width of 10000.
        pic->gameObject()->addComponent<ImageSizeFitterLocal>()->fitDelayed = false;
    }
    EXPECT_FLOAT_EQ(pic->sizeDelta().x, 10000.f);
    EXPECT_FLOAT_EQ(pic->sizeDelta().y, 1000.f);

    // A picture taller than its wide parent takes the parent's width, two frames after it starts.
    engine::RectTransform* wideParent = makeRect("WideParent", nullptr, {1000, 100});
    engine::RectTransform* tall = makeRect("Tall", wideParent->gameObject(), {10, 10});
    tall->gameObject()->addComponent<engine::Image>()->setSprite("UI/Panel");  // 600 x 800
    tall->gameObject()->addComponent<ImageSizeFitterLocal>();
    frames(1);
    // Still the authored width: this fitter keeps its default delay, and one frame is too early
    // for it.
    EXPECT_FLOAT_EQ(tall->sizeDelta().x, 10.f);
    frames(2);
    EXPECT_FLOAT_EQ(tall->sizeDelta().x, 1000.f);
    // 1000 x 800 / 600 = 1333.33, which overflows the parent's height of 100.
    EXPECT_NEAR(tall->sizeDelta().y, 1333.333f, 1e-2f);
}

// An orthographic size of 5 makes the view 10 units high, so its width is 10 times the aspect. The
// aspect is capped at maxAspect: the screen's 0.5625 passes under 1 and gives 5.625 / 10.8 =
// 0.5208, but is cut to 0.5 in the second case, giving 0.463.
TEST_F(FittersTest, SpriteWidthFitterSpansTheVisibleWidthAtTheClampedAspect) {
    screen(1080, 1920);
    auto* camGo = engine::GameObject::create("Main Camera");
    // The fitter is handed no camera, so the one it should measure is marked with the main camera
    // tag.
    camGo->setTag(engine::Camera::kMainCameraTag);
    camGo->addComponent<engine::Camera>()->setOrthographicSize(5);
    const std::pair<float, float> cases[] = {{1.f, 0.5625f}, {0.5f, 0.5f}};  // maxAspect, aspect used
    for (auto [maxAspect, aspect] : cases) {
        auto* go = engine::GameObject::create("Container");
        go->addComponent<engine::SpriteRenderer>()->setSprite("UI/Loading");  // 1080 px: 10.8 units
        {
            engine::Engine::BuildScope build;
            go->addComponent<SpriteRendererWidthFitter>()->maxAspect = maxAspect;
        }
        frames(1);
        const float s = 2.f * 5.f * aspect / 10.8f;
        EXPECT_NEAR(go->transform()->localScale().x, s, 1e-5f) << maxAspect;
        // The scale and aspect are also published through GameplayHelper, where the latest fitter
        // replaces the values of the one before.
        EXPECT_NEAR(GameplayHelper::containerScale(), s, 1e-5f);
        EXPECT_NEAR(GameplayHelper::containerAspect(), aspect, 1e-6f);
    }
}

// Only the axis of the chosen edge moves, and the offset points inwards. With the camera at (1, 2)
// and half extents 4.5 and 8, Left gives x = 1 - 4.5 + 0.5 = -3 and Up gives y = 2 + 8 - 0.5 =
// 9.5; the other coordinate and z stay as placed.
TEST_F(FittersTest, AnchorNonCanvasPutsAnObjectAtAnEdgeOfTheView) {
    screen(1080, 1920);
    auto* camGo = engine::GameObject::create("Camera");
    camGo->transform()->setPosition({1, 2, -10});
    auto* cam = camGo->addComponent<engine::Camera>();
    cam->setOrthographicSize(8);  // 16 high, 9 wide
    struct Case {
        AnchorDirection direction;
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {AnchorDirection::Left, {1 - 4.5f + 0.5f, 7, 3}},
        {AnchorDirection::Right, {1 + 4.5f - 0.5f, 7, 3}},
        {AnchorDirection::Up, {5, 2 + 8 - 0.5f, 3}},
        {AnchorDirection::Down, {5, 2 - 8 + 0.5f, 3}},
        {AnchorDirection::None, {5, 7, 3}},
    };
    for (const Case& c : cases) {
        auto* go = engine::GameObject::create("Edge");
        go->transform()->setPosition({5, 7, 3});
        {
            engine::Engine::BuildScope build;
            auto* anchor = go->addComponent<AnchorNonCanvas>();
            anchor->targetCamera = cam;
            anchor->anchorOffset = 0.5f;
            anchor->anchorDirection = c.direction;
        }
        // Read straight after the scope closes: the anchor places the object when it starts, not
        // in a later frame.
        const engine::Vector3 p = go->transform()->position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << static_cast<int>(c.direction);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << static_cast<int>(c.direction);
        EXPECT_FLOAT_EQ(p.z, 3.f);
    }
}

// Keeps the posted orientations in order, so a test can check both how many events came and what
// they carried.
class OrientationRecorder : public EventListener<ScreenOrientationChangedEvent> {
public:
    std::vector<engine::ScreenOrientation> seen;
    void OnEvent(ScreenOrientationChangedEvent e) override { seen.push_back(e.screenOrientation); }
};

// Separates the device's physical orientation, which the test turns, from the screen's
// orientation, which the tracker may or may not change in response. The half-second waits give the
// tracker time to notice a turn.
TEST_F(FittersTest, OrientationTrackerPostsChangesAndAppliesThemUnlessOnlyTold) {
    OrientationRecorder rec;
    EventManager::AddListener<ScreenOrientationChangedEvent>(&rec);
    auto* go = engine::GameObject::create("Tracker");
    auto* tracker = go->addComponent<OrientationTracker>();
    tracker->onlyTriggerEvent = true;
    frames(1);
    engine::Screen::setDeviceOrientation(engine::DeviceOrientation::FaceUp);
    seconds(0.6f);
    EXPECT_TRUE(rec.seen.empty()) << "face up keeps the orientation";
    engine::Screen::setDeviceOrientation(engine::DeviceOrientation::LandscapeLeft);
    seconds(0.5f);
    ASSERT_EQ(rec.seen.size(), 1u);
    EXPECT_EQ(rec.seen[0], engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait) << "only the event";

    tracker->onlyTriggerEvent = false;
    engine::Screen::setDeviceOrientation(engine::DeviceOrientation::LandscapeRight);
    seconds(0.5f);
    // Exactly one more event: applying the orientation to the screen must not post a second one
    // for the same turn.
    EXPECT_EQ(rec.seen.size(), 2u);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Device::screenOrientation(), engine::ScreenOrientation::LandscapeRight);
    // The recorder lives on the stack and was registered by address, so it has to be removed
    // before the test returns.
    EventManager::RemoveListener<ScreenOrientationChangedEvent>(&rec);
}

}  // namespace
