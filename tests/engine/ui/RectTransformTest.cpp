// Anchors, pivots and sizes: where an element's rectangle lands in its parent, and how the
// canvas fits the screen.
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "UiTestUtil.h"

using namespace engine;

namespace {

// Checks rectangle layout by setting anchors, pivot, size delta and anchored position, then
// comparing the rectangle or position read back with numbers worked out by hand. Elements hang
// under a canvas, directly or through a parent, so an expected world position is the canvas's
// centre plus the offsets down the chain. With a 1080 x 1920 screen and no camera that centre is
// (540, 960), which many of the numbers rely on. Later tests change the screen size or give the
// canvas a camera, and check the scale and the conversions between screen, world and canvas space.
class RectTransformTest : public vessim::test::HeadlessTest {};

// The element's rectangle in its parent's space (no scale or rotation in these cases).
Rect inParent(RectTransform* rt) {
    // The rectangle is measured from the pivot and the local position is where the pivot sits in
    // the parent, so their sum is the lower-left corner in parent space.
    const Rect r = rt->rect();
    const Vector3 p = rt->localPosition();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}

// The label names the table row in a failure, since the rows share the same lines of checking
// code.
void expectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

// The size is the distance between the anchors plus sizeDelta. The pivot lands at its own fraction
// of the way between the anchors, moved by anchoredPosition.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;       // in a 400 x 200 parent centred on its pivot
    Rect expectedWide;   // after the parent grows to 600 x 200
};

// Bottom strip in the 400 x 200 parent: the anchors span 400 x 0, so the size is 400 - 40 by 0 +
// 30, or 360 x 30. The pivot is at (0, -100 + 10), and half the width to its left gives the corner
// (-180, -90). At 600 wide the size becomes 560 and the corner x -280.
const AnchorCase kAnchorCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {-50, -25, 100, 50}},
    {"top-left pinned", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {-190, 30, 100, 50}, {-290, 30, 100, 50}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}, {-290, -80, 580, 160}},
    {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 30}, {-180, -90, 360, 30}, {-280, -90, 560, 30}},
    {"bottom-right pinned", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50}, {145, -95, 50, 50}, {245, -95, 50, 50}},
    {"pivot at corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {0, 0, 100, 50}, {0, 0, 100, 50}},
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeTable) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* parentGo = createUiObject("Parent", canvas->gameObject());
    auto* parent = RectTransform::of(parentGo);
    parent->setSizeDelta({400, 200});
    for (const AnchorCase& c : kAnchorCases) {
        GameObject* go = createUiObject(c.name, parentGo);
        auto* rt = RectTransform::of(go);
        rt->setAnchors(c.anchorMin, c.anchorMax);
        rt->setPivot(c.pivot);
        rt->setSizeDelta(c.sizeDelta);
        rt->setAnchoredPosition(c.anchoredPosition);
        expectRect(inParent(rt), c.expected, c.name);
    }
    // Only the parent changes here. The children must follow from their stored anchors without a
    // setter being called on them, and the rows with both anchors in the middle must stay where
    // they were.
    parent->setSizeDelta({600, 200});
    // Children were added in table order and the parent has no others, so child i belongs to row
    // i. Adding another child to the parent before the loop above would break this pairing.
    for (size_t i = 0; i < std::size(kAnchorCases); ++i)
        expectRect(inParent(dynamic_cast<RectTransform*>(parent->getChild(static_cast<int>(i)))), kAnchorCases[i].expectedWide,
                   kAnchorCases[i].name);
}

TEST_F(RectTransformTest, LocalAndWorldPositionsFollowTheAnchoredPosition) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* go = createUiObject("Box", canvas->gameObject());
    auto* rt = RectTransform::of(go);
    // The corner is at (-540, -960) from the canvas's centre, so an anchored position of (100, 50)
    // gives the local position (-440, -910).
    rt->setAnchors({0, 0}, {0, 0});  // pinned to the canvas's bottom-left corner
    rt->setAnchoredPosition({100, 50});
    // The canvas is centred on the screen's centre and one canvas unit is one pixel.
    EXPECT_EQ(rt->localPosition(), (Vector3{-440, -910, 0}));
    EXPECT_NEAR(rt->position().x, 100, 1e-3f);
    EXPECT_NEAR(rt->position().y, 50, 1e-3f);

    // Moving the transform (as a tween of the local x does) moves the anchored position with it.
    rt->setLocalPosition({-400, -910, 0});
    // Read back from the local position: -400 + 540 = 140, while y is unchanged at -910 + 960 =
    // 50.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{140, 50}));
    // The canvas's bottom-left corner is the world origin here, so for this element the world and
    // anchored positions are the same numbers.
    rt->setPosition({300, 300, 0});
    EXPECT_NEAR(rt->anchoredPosition().x, 300, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 300, 1e-3f);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPositionOrTheAnchoredPosition) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* a = createUiObject("A", canvas->gameObject());
    GameObject* b = createUiObject("B", canvas->gameObject());
    RectTransform::of(a)->setAnchoredPosition({-300, 0});
    RectTransform::of(b)->setAnchoredPosition({200, 100});
    RectTransform::of(b)->setSizeDelta({300, 300});

    GameObject* kept = createUiObject("Kept", a);
    RectTransform::of(kept)->setAnchoredPosition({10, 10});
    const Vector3 before = kept->transform()->position();
    // A's centre is at (240, 960), which puts the element at (250, 970). B's centre is at (740,
    // 1060), so staying in place takes an anchored position of (-490, -90).
    kept->transform()->setParent(b->transform(), true);
    EXPECT_NEAR(kept->transform()->position().x, before.x, 1e-3f);
    EXPECT_NEAR(kept->transform()->position().y, before.y, 1e-3f);
    EXPECT_NEAR(RectTransform::of(kept)->anchoredPosition().x, -490, 1e-3f);
    EXPECT_NEAR(RectTransform::of(kept)->anchoredPosition().y, -90, 1e-3f);

    // Not keeping the world position keeps the layout values: a stretched element fills its new parent.
    GameObject* full = createUiObject("Full", a);
    auto* rt = RectTransform::of(full);
    rt->setAnchors({0, 0}, {1, 1});
    rt->setSizeDelta({0, 0});
    // With false the world position may change. Zero margins on full-stretch anchors then give the
    // size of B, 300, and the centre of B.
    full->transform()->setParent(b->transform(), false);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_NEAR(rt->size().x, 300, 1e-3f);
    EXPECT_NEAR(full->transform()->position().x, RectTransform::of(b)->position().x, 1e-3f);
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndRotation) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* go = createUiObject("Box", canvas->gameObject());
    auto* rt = RectTransform::of(go);
    rt->setSizeDelta({100, 50});
    // The box is centred on (540, 960), so doubling the scale makes its half size 100 x 50 around
    // that point. Corner 0 is the lower left and corner 2 lies on the right side.
    rt->setLocalScale({2, 2, 1});
    Vector3 c[4];
    rt->getWorldCorners(c);
    EXPECT_NEAR(c[0].x, 540 - 100, 1e-3f);
    EXPECT_NEAR(c[0].y, 960 - 50, 1e-3f);
    EXPECT_NEAR(c[2].x, 540 + 100, 1e-3f);
    // The scale has to go back to 1 first: at scale 2 the upright box would reach 50 to each side
    // and contain the second point as well.
    rt->setLocalScale({1, 1, 1});
    rt->setLocalRotationZ(90);
    // Upright, the box reaches 25 sideways and 50 up and down. The offset (20, 45) is inside and
    // (45, 20) is outside, the reverse of the unrotated box.
    EXPECT_TRUE(rt->containsWorldPoint({540 + 20, 960 + 45}));   // the box now stands upright
    EXPECT_FALSE(rt->containsWorldPoint({540 + 45, 960 + 20}));
}

TEST_F(RectTransformTest, UiComponentAddedToAPlainObjectGivesItARectTransform) {
    Canvas* canvas = uitest::makeCanvas();
    GameObject* go = GameObject::create("Plain", canvas->gameObject());
    go->transform()->setLocalPosition({30, 40, 0});
    auto* img = go->addComponent<Image>();
    // The transform is fetched after the component is added, because adding the Image is what
    // makes it a RectTransform. The local position set earlier has to survive as the anchored
    // position.
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(img->rectTransform(), rt);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{30, 40}));
}

// The scale is the smaller of width / 1080 and height / 1920, and the canvas size is the screen
// size divided by it. For 1536 x 2048 the ratios are 1.422 and 1.067, so the canvas is 1440 x
// 1920.
struct ScreenCase {
    Vector2 screen;
    float scale;
    Vector2 canvas;
};

TEST_F(RectTransformTest, CanvasExpandsFromTheReferenceResolution) {
    const ScreenCase cases[] = {
        {{1080, 1920}, 1, {1080, 1920}},
        {{540, 960}, 0.5f, {1080, 1920}},
        {{1080, 2340}, 1, {1080, 2340}},          // narrower than 9:16: 1080 wide, taller
        {{1536, 2048}, 2048.f / 1920, {1440, 1920}},  // wider: 1920 high, wider
    };
    Canvas* canvas = uitest::makeCanvas();
    for (const ScreenCase& c : cases) {
        Screen::setSize(static_cast<int32_t>(c.screen.x), static_cast<int32_t>(c.screen.y));
        // Lays the canvas out for the new screen size directly, without running a frame.
        canvas->place();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas->rectTransform()->size().x, c.canvas.x, 0.01f);
        EXPECT_NEAR(canvas->rectTransform()->size().y, c.canvas.y, 0.01f);
    }
}

TEST_F(RectTransformTest, CanvasThroughACameraConvertsUiAndWorldBothWays) {
    GameObject* camGo = GameObject::create("UICamera");
    // The camera is off the origin in x and y, so a conversion that ignored its position would
    // miss the expected values.
    camGo->transform()->setPosition({10, 3, -10});
    auto* cam = camGo->addComponent<Camera>();
    cam->setOrthographicSize(5);
    Canvas* canvas = uitest::makeCanvas();
    canvas->setWorldCamera(cam);
    frames(1);
    // The canvas covers what the camera sees: its right edge is the screen's right edge.
    GameObject* edge = createUiObject("Edge", canvas->gameObject());
    RectTransform::of(edge)->setAnchoredPosition({540, 0});
    const Vector3 w = edge->transform()->position();
    // Orthographic size is half the visible height, so half the width is 5 * 1080 / 1920 = 2.8125
    // and the right edge is at x 12.8125.
    EXPECT_NEAR(w.x, 10 + 5.f * 1080 / 1920, 1e-4f);
    EXPECT_NEAR(w.y, 3, 1e-4f);
    const Vector2 s = Canvas::worldToScreenPoint(cam, w);
    EXPECT_NEAR(s.x, 1080, 0.01f);
    EXPECT_NEAR(s.y, 960, 0.01f);
    Vector2 local;
    // The opposite direction: the screen's bottom-left pixel must come back as the canvas's
    // lower-left corner, in canvas units rather than world units.
    ASSERT_TRUE(Canvas::screenPointToLocalPointInRectangle(canvas->rectTransform(), {0, 0}, cam, &local));
    EXPECT_NEAR(local.x, -540, 0.01f);
    EXPECT_NEAR(local.y, -960, 0.01f);
}

}  // namespace
