// How the user controls the night's view: the stick with the camera on a target, or free camera
// dragging inside the map's limits; the darkness over the building; the restart button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "App/GameContent.h"
#include "App/ModeScenes.h"
#include "Game/Night/GameplayListenerVessim.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"
#include "engine/path/Pathfinder.h"
#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "Kestrum/Utility/CameraDragHandler.h"
#include "Kestrum/Utility/DragReceiver.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/ObjectFollower2D.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "support/Headless.h"

namespace {

class ControlsTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        RunEntry::nightPlayMode = PlayMode::Suvival;
        RunEntry::nightMapId = 1;
        RunEntry::nightMainPlayerId = 5;
        RunEntry::nightBotPlayerIds.clear();
    }

    // The night scene as it is authored: a main camera with its drag handler, the drag area, the
    // stick, the darkness and the controller that holds them. The camera starts with no limits.
    VessimCitadelController* nightScene() {
        // The scope stays open to the end of the function, so the controller's scene references
        // are filled in while the scene is still being built.
        engine::Engine::BuildScope build;
        auto* cameraGo = engine::GameObject::create("Main Camera");
        cameraGo->setTag(engine::Camera::kMainCameraTag);
        cameraGo->transform()->setPosition({0, 0, -10});
        cameraGo->addComponent<engine::Camera>();
        limiter = cameraGo->addComponent<CameraAreaLimiter>();
        auto* receiverGo = engine::GameObject::create("Drag area");
        receiver = receiverGo->addComponent<DragReceiver>();
        receiver->boxCollider2D = receiverGo->addComponent<engine::BoxCollider2D>();
        receiver->boxCollider2D->setIsTrigger(true);
        // Added before the controller, so the handler starts while the camera has no limits yet.
        // The touch area must then be resized when the map's limits arrive, which the limit test
        // checks.
        cameraGo->addComponent<CameraDragHandler>()->dragReceiver = receiver;
        stick = engine::GameObject::create("Joystick")->addComponent<engine::Joystick>();
        darkness = engine::GameObject::create("Darkness");
        camera = cameraGo->transform();

        auto* c = engine::GameObject::create("Night")->addComponent<VessimCitadelController>();
        c->joystick = stick;
        c->dragReceiver = receiver;
        c->darknessEnv = darkness;
        return c;
    }

    // Counts the components rather than looking for one, so a second follower left behind by a
    // switch of controls shows up.
    size_t followers() const { return camera->gameObject()->getComponents<ObjectFollower2D>().size(); }
    bool stickShown() const { return stick->gameObject()->activeSelf(); }
    bool dragAreaShown() const { return receiver->gameObject()->activeSelf(); }

    // Presses at the screen's centre, moves by `by` pixels, releases.
    void drag(engine::Vector2 by) {
        // The middle of a 1080 x 1920 screen. Press, move and release each get a frame of their
        // own, so the input is seen as three separate steps.
        const engine::Vector2 from{540, 960};
        engine::Input::feedPointerDown(from);
        frames(1);
        engine::Input::feedPointerMove({from.x + by.x, from.y + by.y});
        frames(1);
        engine::Input::feedPointerUp({from.x + by.x, from.y + by.y});
        frames(1);
    }

    engine::Vector2 cameraXY() const { return {camera->position().x, camera->position().y}; }

    // These stay null until nightScene has run, and the helpers above use them without a check. A
    // test that loads the real scene must set the camera itself before using it and reach the
    // stick and drag area through the controller.
    CameraAreaLimiter* limiter = nullptr;
    DragReceiver* receiver = nullptr;
    engine::Joystick* stick = nullptr;
    engine::GameObject* darkness = nullptr;
    engine::Transform* camera = nullptr;
};

// ---- the camera's limits ------------------------------------------------------------------------

struct LimitCase {
    const char* name;
    PlayMode mode;
    // Half the map less 2 units at the sides and 5 at top and bottom. Survival's 22 x 12 gives 11
    // - 2 = 9 and 6 - 5 = 1; endless is 21 wide, so 10.5 - 2 = 8.5; the reaper map is 23 high, so
    // 11.5 - 5 = 6.5.
    engine::Vector2 limits;  // of map 1 of the mode
};

class ControlsLimitTest : public ControlsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ControlsLimitTest, TheCameraIsLimitedToHalfTheMapLessTheMarginsAndTheTouchAreaCoversIt) {
    RunEntry::nightPlayMode = GetParam().mode;
    nightScene();
    frames(1);
    const engine::Vector2 l = GetParam().limits;
    EXPECT_FLOAT_EQ(limiter->limitX(), l.x);
    EXPECT_FLOAT_EQ(limiter->limitY(), l.y);
    // Adding the margins back gives half the map, and three times that is one and a half maps: 33
    // x 18 for survival. The touch area therefore reaches past the map on each side.
    EXPECT_EQ(receiver->boxCollider2D->size(), engine::Vector2((l.x + 2) * 3, (l.y + 5) * 3))
        << "the touch area is sized to the limits even though the drag handler started first";
}

// Survival 22 x 12, endless 21 x 12 (a half cell), reaper 22 x 23.
INSTANTIATE_TEST_SUITE_P(Maps, ControlsLimitTest,
                         ::testing::Values(LimitCase{"Survival", PlayMode::Suvival, {9.f, 1.f}},
                                           LimitCase{"Endless", PlayMode::Endless, {8.5f, 1.f}},
                                           LimitCase{"Reaper", PlayMode::Reaper, {9.f, 6.5f}}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// ---- the control modes --------------------------------------------------------------------------

TEST_F(ControlsTest, WithTheStickTheCameraFollowsItsTargetInsideTheLimitsAndDragsDoNothing) {
    VessimCitadelController* c = nightScene();
    frames(3);  // the night has begun: its own stick target is set
    engine::Transform* player = engine::GameObject::create("Player")->transform();
    // Inside the limits of 9 and 1, so the camera must land exactly on the target and no clamping
    // can hide an offset.
    player->setPosition({3, 0.5f, 0});
    c->setUiJoystick(player);
    EXPECT_TRUE(stickShown());
    EXPECT_FALSE(dragAreaShown());
    frames(1);
    EXPECT_EQ(cameraXY(), engine::Vector2(3, 0.5f));
    EXPECT_EQ(camera->position().z, -10.f) << "the camera keeps its depth";

    // Outside on both axes: 40 is cut to 9 and -7 to -1.
    player->setPosition({40, -7, 0});
    frames(1);
    EXPECT_EQ(cameraXY(), engine::Vector2(9, -1)) << "clamped to the survival map's limits";

    // The stick is in use and the drag area is inactive, so the press finds nothing to drag and
    // the camera stays on its clamped target.
    drag({300, 0});
    EXPECT_EQ(cameraXY(), engine::Vector2(9, -1)) << "the hidden drag area takes no drag";

    // Asking again retargets the one follower.
    engine::Transform* other = engine::GameObject::create("Other")->transform();
    c->setUiJoystick(other);
    frames(1);
    // A second follower would pull the same camera towards the first player, so the existing one
    // must be reused. The new target stands at the origin.
    EXPECT_EQ(followers(), 1u);
    EXPECT_EQ(cameraXY(), engine::Vector2(0, 0));
}

TEST_F(ControlsTest, DraggingStopsTheFollowingAndPansTheCameraInsideTheLimits) {
    VessimCitadelController* c = nightScene();
    frames(3);
    engine::Transform* player = engine::GameObject::create("Player")->transform();
    c->setUiJoystick(player);
    frames(1);

    c->setUiDragging();
    EXPECT_FALSE(stickShown());
    EXPECT_TRUE(dragAreaShown());
    // The follower is only marked for destruction by the switch and still counts until a frame has
    // passed.
    frames(1);
    EXPECT_EQ(followers(), 0u);
    player->setPosition({5, 0, 0});
    frames(1);
    EXPECT_EQ(cameraXY(), engine::Vector2(0, 0)) << "the camera no longer follows the player";

    drag({200, 0});
    // Read from the camera so that the expected distance fits its current zoom. A drag of 200
    // pixels to the right moves the camera the same distance to the left.
    const float pixelsPerUnit = camera->gameObject()->getComponent<engine::Camera>()->pixelsPerUnit();
    EXPECT_NEAR(camera->position().x, -200.f / pixelsPerUnit, 1e-4) << "the world follows the finger";
    // Left and up with the finger means right and down for the camera, far enough to hit both
    // limits: 9 on x and -1 on y.
    drag({-2000, 500});
    EXPECT_NEAR(camera->position().x, 9.f, 1e-4);
    EXPECT_NEAR(camera->position().y, -1.f, 1e-4);

    // Back to the stick in the same frame: a fresh follower, not the one being destroyed.
    c->setUiDragging();
    c->setUiJoystick(player);
    frames(1);
    EXPECT_EQ(followers(), 1u);
    EXPECT_EQ(cameraXY(), engine::Vector2(5, 0));
}

TEST_F(ControlsTest, AReaperNightBeginsWithTheFreeCamera) {
    RunEntry::nightPlayMode = PlayMode::Reaper;
    VessimCitadelController* c = nightScene();
    // Gives the night a stick and a follower to switch off. Without this call the checks below
    // would hold for the stick's follower even if the start of a reaper night did nothing. The
    // target is the camera itself, so following it moves nothing.
    c->setUiJoystick(camera);  // as a scene that opens on the stick
    frames(3);
    EXPECT_EQ(c->gameState(), GameStateVessim::Playing);
    EXPECT_FALSE(stickShown());
    EXPECT_TRUE(dragAreaShown());
    EXPECT_EQ(followers(), 0u);
}

TEST_F(ControlsTest, TheSwitchesLeaveMissingSceneObjectsAlone) {
    // Built without nightScene, so the joystick, the drag area and the darkness are not assigned.
    // Each switch must cope with that, and the stick also with a target that is null.
    auto* c = engine::GameObject::create("Night")->addComponent<VessimCitadelController>();
    frames(1);
    c->setUiJoystick(nullptr);
    c->setUiDragging();
    c->setLightUpEntireCastle(false);
    frames(2);
    EXPECT_EQ(h.exceptions(), 0);
}

// ---- the darkness -------------------------------------------------------------------------------

TEST_F(ControlsTest, TheDarknessShowsExactlyWhileTheBuildingIsNotLitUp) {
    VessimCitadelController* c = nightScene();
    struct Step {
        bool lit;
        bool darknessShown;
    };
    // Each value is given twice in a row, because the call sets a state and must not toggle it.
    // Both changes, dark to lit and lit to dark, occur in the sequence.
    for (const Step s : {Step{true, false}, Step{true, false}, Step{false, true}, Step{false, true}, Step{true, false}}) {
        c->setLightUpEntireCastle(s.lit);
        EXPECT_EQ(darkness->activeSelf(), s.darknessShown) << "lit " << s.lit;
    }
}

// ---- restart ------------------------------------------------------------------------------------

TEST_F(ControlsTest, RestartLoadsTheNightAgainOnALaterFrameWithTheSameRun) {
    // Scene builders outlive the test: the builder owns what it records.
    struct Built {
        int times = 0;
        PlayMode mode{};
    };
    auto built = std::make_shared<Built>();
    engine::SceneManager::registerScene(SceneHelper::SCENE_GAME_NIGHT, [built] {
        ++built->times;
        built->mode = RunEntry::nightPlayMode;
    });
    // Differs from the survival mode of SetUp, so a restart that fell back to the usual run
    // instead of keeping the current one would be noticed by the builder.
    RunEntry::nightPlayMode = PlayMode::Endless;
    VessimCitadelController* c = nightScene();
    frames(1);
    c->onClickButtonRestart();
    // The click handler must return before the scene is rebuilt, since the controller that is
    // handling it belongs to the scene being replaced. The builder runs within the next three
    // frames, and exactly once.
    EXPECT_EQ(built->times, 0) << "the load is asynchronous";
    frames(3);
    EXPECT_EQ(built->times, 1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_GAME_NIGHT);
    EXPECT_EQ(built->mode, PlayMode::Endless);
}

TEST_F(ControlsTest, RestartWithoutTheNightSceneSaysSo) {
    // Scenes stay registered for the whole test program.
    if (engine::SceneManager::hasScene(SceneHelper::SCENE_GAME_NIGHT)) GTEST_SKIP() << "another test registered the night scene";
    VessimCitadelController* c = nightScene();
    // With no builder registered there is nothing to load, so the only trace the restart leaves is
    // a log line containing the scene's name.
    c->onClickButtonRestart();
    frames(2);
    EXPECT_TRUE(h.logged(VessimCitadelController::SCENE_RESTART));
}

// ---- the night scene as it is built --------------------------------------------------------------

TEST_F(ControlsTest, TheNightSceneHoldsTheMapTheCameraRigTheStickTheOverlaysAndThePools) {
    vessim::registerGameContent();
    vessim::registerNightScene();  // over any stand-in builder an earlier test left registered
    RunEntry::nightMainPlayerId = 0;  // no entry point: the first survival night
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_GAME_NIGHT));
    VessimCitadelController* c = VessimCitadelController::instance();
    ASSERT_NE(c, nullptr);
    ASSERT_FALSE(c->isRefused());
    frames(3);

    ASSERT_NE(VessimCitadelController::gameplayMap(), nullptr);
    // The map that was built must have one room for each room in the stage's asset.
    EXPECT_EQ(VessimCitadelController::gameplayMap()->listRoom.size(), c->gameplayMapAsset()->listRoom.size());
    EXPECT_EQ(engine::GameObject::find("Panel"), nullptr) << "no placeholder panel";
    ASSERT_TRUE(c->pathfinder);
    // The graph must already be scanned by the time the night has begun, because paths can only be
    // searched on a scanned graph.
    EXPECT_TRUE(c->pathfinder->graphs().front().isScanned());
    ASSERT_TRUE(c->darknessEnv);
    EXPECT_TRUE(c->darknessEnv->activeSelf()) << "the building starts dark";
    ASSERT_TRUE(c->fxDawnLight);
    EXPECT_FALSE(c->fxDawnLight->activeSelf()) << "dawn has not come";
    for (const ObjectPoolerInactive* pool :
         {c->floatGoldPooler.get(), c->floatEnergyPooler.get(), c->placableStickerPooler.get(), c->upgradableStickerPooler.get(),
          c->projectilePooler.get(), c->fxDoorHitPooler.get(), c->fxBossBloodPooler.get(), c->fxUpgradePooler.get(),
          c->fxPropRepair.get(), c->fxRefrigPooler.get(), c->fxMirrorPooler.get(), c->fxDoorPoisonedPooler.get(),
          c->fxProtectDoorPooler.get(), c->fxStunPooler.get(), c->fxVineLockingPooler.get()}) {
        ASSERT_NE(pool, nullptr);
        // A pool with no copies points to a template that was not connected in the scene. The
        // pool's name is added to the message because the loop alone would not tell which one
        // failed.
        EXPECT_GT(pool->pooled().size(), 0u) << pool->gameObject()->name() << " makes copies of its template";
    }

    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    auto* limiter = main->getComponent<CameraAreaLimiter>();
    ASSERT_NE(limiter, nullptr);
    // The same 9 and 1 as survival map 1 has in the hand-made rig, here reached through the real
    // scene.
    EXPECT_FLOAT_EQ(limiter->limitX(), 9.f);
    EXPECT_FLOAT_EQ(limiter->limitY(), 1.f);

    // Once the survivor is in bed, a drag of the mouse pans the camera, never past the limits.
    c->onMainPlayerReachedBed();
    EXPECT_FALSE(c->joystick->gameObject()->activeSelf());
    EXPECT_TRUE(c->dragReceiver->gameObject()->activeSelf());
    frames(2);
    // nightScene was not used, so the fixture's camera pointer is still null and is taken from the
    // loaded scene. The checks on the stick and the drag area go through the controller for the
    // same reason.
    camera = main->transform();
    // Far more than the map is wide, so the camera is pushed against its right and lower limits
    // whatever the zoom.
    drag({-5000, 3000});
    // The limits, and past them the room the HUD takes along the screen's edges (the props at the right).
    EXPECT_GT(limiter->insetRight(), 0.f);
    // The insets widen the limits, so the camera can go further and bring the map's edge out from
    // under the HUD: 9 plus the right inset, and -1 less the bottom one.
    EXPECT_NEAR(camera->position().x, 9.f + limiter->insetRight(), 1e-4);
    EXPECT_NEAR(camera->position().y, -1.f - limiter->insetBottom(), 1e-4);
    EXPECT_EQ(h.exceptions(), 0);
}

TEST_F(ControlsTest, ReachingTheBedFreesTheCameraSwitchesTheBedObjectsAndTellsTheGuide) {
    // A behaviour that is also a listener, standing in for the guide. It counts only the arrival
    // at the bed; the other callbacks are empty because nothing in this test triggers them.
    struct Guide : engine::Behaviour, GameplayListenerVessim {
        int reachedBed = 0;
        void onPlayerReachedBed() override { ++reachedBed; }
        void onUpgradeBed() override {}
        void onUpgradeDoor() override {}
        void onBuildBuilding(RoomItemType) override {}
        void onUpgradeTurret(int32_t) override {}
        const char* typeName() const override { return "Guide"; }
    };
    VessimCitadelController* c = nightScene();
    engine::GameObject* shown = engine::GameObject::create("Shown on bed");
    engine::GameObject* hidden = engine::GameObject::create("Hidden on bed");
    // Both lists carry an empty slot at the end, which the controller must skip when the night
    // begins and again when the bed is reached.
    c->listShowOnReachedBed = {shown, nullptr};
    c->listHideOnReachedBed = {hidden, nullptr};
    frames(3);
    // Only the objects to be shown later are touched at the start; those to be hidden later stay
    // visible until then.
    EXPECT_FALSE(shown->activeSelf()) << "hidden when the night begins";
    EXPECT_TRUE(hidden->activeSelf());

    // Puts a follower on the camera first, so its absence at the end shows that reaching the bed
    // removed it.
    c->setUiJoystick(engine::GameObject::create("Player")->transform());
    auto* guide = engine::GameObject::create("Guide")->addComponent<Guide>();
    c->setGamePlayListener(guide);
    c->onMainPlayerReachedBed();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(stickShown());
    EXPECT_TRUE(dragAreaShown());
    // Told exactly once and within the call itself, as no frame has run since. The follower, in
    // contrast, needs the frame below to go.
    EXPECT_EQ(guide->reachedBed, 1);
    frames(1);
    EXPECT_EQ(followers(), 0u);
}

}  // namespace
