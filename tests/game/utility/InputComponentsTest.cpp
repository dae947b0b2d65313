// The camera drag, touch effects and the mover probe, driven through the engine's input and
// path-finding services.
#include <gtest/gtest.h>

#include <cmath>

#include "Kestrum/Utility/CameraDragHandler.h"
#include "Kestrum/Utility/ClickEffects.h"
#include "Kestrum/Utility/MoveTesting.h"
#include "Kestrum/Utility/UtilityConstants.h"
#include "engine/input/Input.h"
#include "engine/path/Pathfinder.h"
#include "engine/render/Camera.h"
#include "support/Headless.h"

namespace {

class InputComponentsTest : public vessim::test::HeadlessTest {
protected:
    // A main camera that drags over a map with limits (5, 5).
    CameraDragHandler* makeDragCamera(float multiplier) {
        // The scope covers the whole setup, so the references and numbers assigned after
        // addComponent are in place before it closes.
        engine::Engine::BuildScope build;
        auto* cameraGo = engine::GameObject::create("camera");
        cameraGo->setTag(engine::Camera::kMainCameraTag);
        cameraGo->transform()->setPosition({0, 0, -10});
        cameraGo->addComponent<engine::Camera>();
        cameraGo->addComponent<CameraAreaLimiter>()->setLimit(5, 5);
        auto* receiverGo = engine::GameObject::create("drag area");
        receiver = receiverGo->addComponent<DragReceiver>();
        receiver->boxCollider2D = receiverGo->addComponent<engine::BoxCollider2D>();
        receiver->boxCollider2D->setIsTrigger(true);
        auto* handler = cameraGo->addComponent<CameraDragHandler>();
        handler->dragReceiver = receiver;
        handler->multiplier = multiplier;
        return handler;
    }
    // Set by makeDragCamera and null before that, so a test has to build the camera first.
    DragReceiver* receiver = nullptr;
};

TEST_F(InputComponentsTest, TheTouchAreaCoversTheMapWithAMargin) {
    makeDragCamera(0.01f);
    frames(1);
    // Both sizes in this test fit three times the limit plus 6 across and plus 15 upwards: 3 * 5 +
    // 6 is 21 and 3 * 5 + 15 is 30, then 3 * 4 + 6 is 18 and 3 * 6 + 15 is 33.
    EXPECT_EQ(receiver->boxCollider2D->size(), engine::Vector2(21, 30));
    receiver->fitColliderToArea(4, 6);
    EXPECT_EQ(receiver->boxCollider2D->size(), engine::Vector2(18, 33));
}

TEST_F(InputComponentsTest, DraggingRightMovesTheCameraLeftWithinTheLimits) {
    CameraDragHandler* handler = makeDragCamera(0.01f);
    frames(1);
    engine::Input::feedPointerDown({540, 960});
    frames(1);
    EXPECT_TRUE(receiver->isDragging());
    // 100 pixels to the right times the multiplier 0.01 is one unit, and the camera goes the other
    // way so that the map follows the finger.
    engine::Input::feedPointerMove({640, 960});
    frames(1);
    EXPECT_NEAR(handler->transform()->position().x, -1.f, 1e-4);
    // The drag must leave the depth alone, or the camera would lose its distance to the map.
    EXPECT_EQ(handler->transform()->position().z, -10.f);
    // The pointer is now 1100 pixels from the press, which would put the camera at -11 without the
    // limit.
    engine::Input::feedPointerMove({1640, 960});
    frames(1);
    EXPECT_NEAR(handler->transform()->position().x, -5.f, 1e-4);  // clamped at -limitX
    engine::Input::feedPointerUp({1640, 960});
    frames(1);
    EXPECT_FALSE(receiver->isDragging());
}

TEST_F(InputComponentsTest, APressOutsideTheTouchAreaDragsNothing) {
    CameraDragHandler* handler = makeDragCamera(0.01f);
    frames(1);
    // The box is shrunk only after the first frame, because by then it has been fitted to the map
    // and a size set earlier would be overwritten.
    receiver->boxCollider2D->setSize({0.5f, 0.5f});
    engine::Input::feedPointerDown({10, 10});
    frames(1);
    engine::Input::feedPointerMove({500, 10});
    frames(1);
    EXPECT_FALSE(receiver->isDragging());
    EXPECT_EQ(handler->transform()->position().x, 0.f);
}

TEST_F(InputComponentsTest, AnEffectAppearsWhereTheScreenIsPressed) {
    engine::Resources::registerTemplate("Test/Tap", [](engine::GameObject* parent) {
        return engine::GameObject::create("tap", parent);
    });
    ObjectPooler* pool = nullptr;
    {
        engine::Engine::BuildScope build;
        auto* canvasGo = engine::GameObject::create("canvas");
        auto* canvas = canvasGo->addComponent<engine::Canvas>();
        pool = engine::GameObject::create("taps")->addComponent<ObjectPooler>();
        pool->prefab = "Test/Tap";
        // With a single pooled object, the effect that appears must be the one looked up below.
        pool->initSize = 1;
        auto* effects = canvasGo->addComponent<ClickEffects>();
        effects->canvas = canvas;
        effects->clickPooler = pool;
    }
    frames(1);
    // The pointer is taken before the press, because a pull removes the object from the pooled
    // list.
    engine::GameObject* tap = pool->pooled().front().get();
    engine::Input::feedPointerDown({100, 200});
    frames(1);
    EXPECT_TRUE(tap->activeSelf());
    // The effect lands at the pressed pixel, so on this canvas positions and screen pixels are the
    // same numbers.
    EXPECT_NEAR(tap->transform()->position().x, 100, 1e-3);
    EXPECT_NEAR(tap->transform()->position().y, 200, 1e-3);
}

TEST_F(InputComponentsTest, TheMoverProbeSearchesAfterASecondAndLogsTheArrival) {
    auto* pf = engine::GameObject::create("Pathfinder")->addComponent<engine::Pathfinder>();
    pf->addGraph(engine::GridGraph(20, 20, 1.f));
    // The scan comes after the graph is added, since it works on the graphs present at that time.
    pf->scan();
    engine::Walker* walker = nullptr;
    {
        engine::Engine::BuildScope build;
        auto* go = engine::GameObject::create("mover");
        walker = go->addComponent<engine::Walker>();
        walker->setSpeed(10);
        walker->setRepathRate(0);
        walker->setDestination({3, 0});
        go->addComponent<MoveTesting>();
    }
    // The destination has been set since the build, yet just before the full second there is
    // neither a path nor a pending search.
    seconds(0.9f);
    EXPECT_FALSE(walker->hasPath() || walker->pathPending());
    // This passes the one-second mark with time to spare, as 3 units at speed 10 take about 0.3
    // seconds.
    seconds(2.f);
    EXPECT_TRUE(walker->reachedEndOfPath());
    EXPECT_TRUE(h.logged(std::string(UtilityConstants::MOVE_TESTING_ARRIVED)));
}

// Room past the limits on one side moves only that side's bound; a negative or unreadable room is none.
TEST_F(InputComponentsTest, TheLimitsWidenOnlyOnTheSidesGivenRoom) {
    auto* limiter = engine::GameObject::create("limits")->addComponent<CameraAreaLimiter>();
    limiter->setLimit(5, 2);
    struct Case {
        float left, right, bottom, top;
        engine::Vector2 far, farNegative;
    };
    // In the second case the left bound moves from -5 to -6 and the upper one from 2 to 2.5, while
    // the other two stay. The last case gives a negative, a not-a-number and an infinite room, and
    // the plain limits remain.
    const Case cases[] = {
        {0, 0, 0, 0, {5, 2}, {-5, -2}},
        {1, 0, 0, 0.5f, {5, 2.5f}, {-6, -2}},
        {0, 2, 3, 0, {7, 2}, {-5, -5}},
        {-1, std::nanf(""), -4, INFINITY, {5, 2}, {-5, -2}},
    };
    for (const Case& c : cases) {
        // One limiter serves all cases, so new room must replace the old: the left bound is -6 in
        // the second case and back at -5 in the third.
        limiter->setInsets(c.left, c.right, c.bottom, c.top);
        // A point far outside on both axes lands on a corner, which shows two bounds at once.
        EXPECT_EQ(limiter->clampPoint({100, 100}), c.far) << c.left << " " << c.right << " " << c.bottom << " " << c.top;
        EXPECT_EQ(limiter->clampPoint({-100, -100}), c.farNegative);
        EXPECT_EQ(limiter->clampPoint({1, 1}), engine::Vector2(1, 1)) << "inside, nothing moves";
    }
}

}  // namespace
