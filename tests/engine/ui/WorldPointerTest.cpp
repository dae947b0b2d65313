// Pointer events that no UI element takes reach the 2D colliders of the world through the main camera.
#include "UiTestUtil.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace {
struct Clickable : Behaviour, PointerClickHandler {
    int clicks = 0;
    void onPointerClick(PointerEventData&) override { ++clicks; }
};

class WorldPointerTest : public vessim::test::HeadlessTest {};
}  // namespace

TEST_F(WorldPointerTest, ATapOnAWorldColliderClicksItUnlessAUiElementCoversIt) {
    auto* camObj = GameObject::create("Camera");
    camObj->setTag(Camera::kMainCameraTag);
    camObj->addComponent<Camera>()->setOrthographicSize(10);
    auto* tile = GameObject::create("tile");
    tile->transform()->setPosition({0, 0, 0});
    tile->addComponent<BoxCollider2D>()->setSize({2, 2});
    auto* c = tile->addComponent<Clickable>();
    auto* canvas = uitest::makeCanvas();  // the game always has one: the pointer is routed through the UI first
    frames(1);
    uitest::Pointer p{h};
    const Vector2 centre{540, 960};  // the world origin seen through the camera
    const Vector3 w = Camera::main()->screenToWorldPoint({centre.x, centre.y, 0});
    ASSERT_NEAR(w.x, 0, 1e-3);
    ASSERT_TRUE(Physics2D::overlapPoint({w.x, w.y}));
    p.tap(centre);
    EXPECT_EQ(c->clicks, 1);
    p.tap({100, 100});  // beside the tile
    EXPECT_EQ(c->clicks, 1);
    uitest::makeBox(canvas->gameObject(), "cover", {0, 0}, {400, 400});
    frames(1);
    p.tap(centre);
    EXPECT_EQ(c->clicks, 1);  // the UI element above it takes the tap
}
