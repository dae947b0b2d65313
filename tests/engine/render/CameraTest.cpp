// Orthographic cameras: visible area, conversions both ways, the main camera.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderBackend.h"
#include "support/Headless.h"

using namespace engine;

namespace {

// Checks one orthographic camera against hand-worked numbers and then the lookup of the main
// camera. The fixture's make() builds a camera object, tagging it before the Camera component is
// added, and hands back the component for the test to query. The results also depend on the static
// Screen size, so a test that expects pixel values or a screen aspect sets that size first.
class CameraTest : public vessim::test::HeadlessTest {
protected:
    Camera* make(const char* name, Vector3 pos, float size, bool main = false) {
        auto* go = GameObject::create(name);
        go->transform()->setPosition(pos);
        if (main) go->setTag(Camera::kMainCameraTag);
        auto* c = go->addComponent<Camera>();
        c->setOrthographicSize(size);
        return c;
    }
};

TEST_F(CameraTest, WorldAndScreenPointsConvertBothWays) {
    Screen::setSize(1080, 1920);
    Camera* cam = make("cam", {2, 3, -10}, 5);
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.f / 1920.f);
    // The visible height is twice the orthographic size, so 1920 pixels cover 10 units: 1920 / 10
    // = 192.
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 192);
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    const Case cases[] = {
        {{2, 3, 0}, {540, 960, 10}},           // the centre
        {{2, 8, 0}, {540, 1920, 10}},          // top edge: one orthographic size up
        {{2 - 2.8125f, -2, 0}, {0, 0, 10}},    // bottom-left corner (half width = 5 x 9/16)
        {{3, 3, 5}, {540 + 192, 960, 15}},     // z is the distance in front of the camera
    };
    // For the corner case, x is (-0.8125 - 2) * 192 + 540 = 0 and y is (-2 - 3) * 192 + 960 = 0.
    // Feeding the result back must restore the world point, z included.
    for (const Case& c : cases) {
        const Vector3 s = cam->worldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
        const Vector3 back = cam->screenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(back.z, c.world.z, 1e-4f);
    }
    EXPECT_NEAR(cam->worldToViewportPoint({2, 3, 0}).x, 0.5f, 1e-6f);
    const Rect r = cam->worldRect();
    EXPECT_NEAR(r.width, 5.625f, 1e-5f);
    EXPECT_NEAR(r.height, 10, 1e-5f);
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSetAndSizeStaysPositive) {
    Camera* cam = make("cam", {0, 0, -10}, 5);
    Screen::setSize(1536, 2048);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.75f);
    cam->setAspect(0.5f);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    // A rejected value keeps the explicit 0.5; it does not fall back to the screen's 0.75.
    cam->setAspect(-1);  // ignored
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    cam->resetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 0.75f);
    cam->setOrthographicSize(0);
    EXPECT_GT(cam->orthographicSize(), 0);
    // The conversion scales by the orthographic size, so a size of zero kept as it is could spoil
    // the result.
    const Vector3 p = cam->screenToWorldPoint({10, 10, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    make("ui", {0, 0, -10}, 5);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = make("a", {0, 0, -10}, 5, true);
    Camera* b = make("b", {0, 0, -10}, 5, true);
    EXPECT_EQ(Camera::main(), a);
    a->setEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    // The first camera is still disabled and the ui camera has no main tag, so nothing qualifies
    // once this one is gone.
    destroy(b->gameObject());
    frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
