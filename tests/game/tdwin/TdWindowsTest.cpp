// The windows around a tower-defence run: the level list (locks, slider coupling, starting the
// run), the defeat window's numbers, the hero card, the talent rows of both diamond trees, and the
// pause window shared with the survivor-style run.
#include <gtest/gtest.h>

#include <string>

#include "Kestrum/Utility/InitScript.h"
#include "App/GameContent.h"
#include "Game/Home/ILvTalentTd.h"
#include "Game/Home/ILvTalentVessim.h"
#include "Game/Home/PanelCharacterTd.h"
#include "Helper/CharacterHelperTd.h"
#include "Helper/Device.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GameMode.h"
#include "Helper/GameSetting.h"
#include "Helper/HelperConstants.h"
#include "Helper/StageHelper.h"
#include "Helper/TalentHelperTd.h"
#include "Helper/TalentHelperVc.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Popup/PopupCharacterInfoTd.h"
#include "Popup/PopupGamePause.h"
#include "Game/TowerDefense/Windows/PopupPlayerLoseTd.h"
#include "Game/TowerDefense/Windows/PopupSelectLevelTd.h"
#include "Game/Home/Windows/PopupTalentTowerDefense.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Game/TowerDefense/TutorialTdMeta.h"
#include "Helper/PersistenceAsset.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "Game/TowerDefense/Windows/PopupTdRoomItem.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "game/td/TdRunSupport.h"
#include "../gallery/WidgetRects.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using tdtest::wave;

// Drives the windows around a run and checks what they show against what the game has stored. The
// tests put a starting state into the stores, open a window through the canvas or by playing a run
// until it appears, and act on it with press(), a tap or the window's own methods. Results are
// read from the window's widgets, the preference stores, the session recorder and the active
// scene. Checks made straight after a press pin down what happens inside it, while those after a
// wait cover closing, fading and loading. Levels and hero ids count from 1, card and list indices
// from 0.
class TdWindowsTest : public tdtest::TdRunTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the objects and stores below are added to the world
        // it prepares.
        TdRunTest::SetUp();
        // The start-up root, as the program has it: the lobby a run goes back to reads every store.
        engine::GameObject::create("InitScript")->addComponent<InitScript>();
        DiamondHelper::init();
        CharacterHelperTd::init();
        GameSetting::init();
        // The reached level is erased before init() reads the store, so a level reached in an
        // earlier test cannot unlock anything in this one.
        engine::Prefs::deleteKey(TdLevelHelper::KEY_REACHED);
        TdLevelHelper::init();
        engine::GameObject* go = engine::GameObject::create("Session");
        // The recorder has to outlive scene changes: several tests read it through the session
        // pointer after the run's scene or the lobby has been loaded.
        engine::dontDestroyOnLoad(go);
        session = go->addComponent<SessionRecorder>();
        frames(1);
    }
    // Presses the button directly, without a pointer or a hit test, so it also works on a button
    // that something else covers. The path must lead to an object carrying a Button. The assertion
    // ends only this helper when the path is wrong; the calling test is marked failed but goes on.
    static void press(const engine::Component* window, std::string_view path) {
        engine::GameObject* go = part(window, path);
        ASSERT_NE(go, nullptr) << path;
        go->getComponent<engine::Button>()->press();
    }
    // Asks for visibility in the whole hierarchy, so a widget under a hidden parent counts as
    // hidden. A path that leads to no object also gives false.
    static bool shown(const engine::Component* window, std::string_view path) {
        engine::GameObject* go = part(window, path);
        return go && go->activeInHierarchy();
    }
    // Belongs to the game object made in SetUp; the fixture only borrows it.
    SessionRecorder* session = nullptr;
};

// ---- the defeat window ----

TEST(TdDefeatNumbers, TimeAndShareOfTheLevel) {
    using T = PopupPlayerLoseTd::RunTime;
    // One defeat: the seconds played, the number of waves on the map, and the minutes, seconds and
    // percentage the window should show.
    struct Case {
        float elapsed;
        int32_t waves;
        T expected;
    };
    // The spans in these rows are 410 s for 10 waves and 60 s for none, a difference of 35 s a
    // wave. The percentage is cut and not rounded: 59.9 / 60 - 0.01 = 0.988 gives 98. It is also
    // held between 1 and 99, as the second and third rows show.
    const Case cases[] = {
        {95.f, 10, {1, 35, 22}},     // 95 / 410 - 0.01 = 0.2217
        {0.f, 10, {0, 0, 1}},        // a defeat in the preparation still shows the least share
        {5000.f, 10, {83, 20, 99}},  // past the whole span: never 100
        {59.9f, 0, {0, 59, 98}},     // a map without waves spans 60 s
    };
    for (const Case& c : cases) EXPECT_EQ(PopupPlayerLoseTd::runTime(c.elapsed, c.waves), c.expected) << c.elapsed;
    // Only the parts that matter are searched for, so the wording around the time and the
    // percentage can change without breaking the test.
    const std::string text = PopupPlayerLoseTd::formatTime({1, 35, 22});
    EXPECT_NE(text.find("1:35"), std::string::npos) << text;
    EXPECT_NE(text.find("22 %"), std::string::npos) << text;
    // Seconds below ten keep their leading zero: 5 seconds after 2 minutes reads 2:05.
    EXPECT_NE(PopupPlayerLoseTd::formatTime({2, 5, 40}).find("2:05"), std::string::npos);
}

TEST_F(TdWindowsTest, TheDefeatWindowReadsTheRunAndPaysOnceThenGoesHome) {
    vessim::registerGameContent();
    // The run has a single wave, which is why the expected time and the wave label below both work
    // with 1.
    startRun({wave(2, 1, 1e9, 1, 0.5f)});
    runToWaves();
    seconds(5);
    controller->onPlayerDie(TdPlayer::main());
    // This wait ends just short of the one-second delay and the next allows 0.2 s more, so a
    // window that opens too early fails as surely as one that opens too late.
    seconds(0.9f);
    EXPECT_EQ(openWindow<PopupPlayerLoseTd>(), nullptr);
    ASSERT_TRUE(runUntil([&] { return openWindow<PopupPlayerLoseTd>() != nullptr; }, 0.2f)) << "1 s after the death";
    PopupPlayerLoseTd* window = openWindow<PopupPlayerLoseTd>();
    frames(2);
    // The expected text is built from the controller's clock some frames after the window opened.
    // It matches only if the clock has not moved on to another second or percent since the window
    // was filled.
    const auto expected = PopupPlayerLoseTd::formatTime(PopupPlayerLoseTd::runTime(controller->elapsedTime(), 1));
    EXPECT_EQ(window->textTime->text(), expected);
    EXPECT_EQ(window->textWave->text(), "1");
    EXPECT_FALSE(window->onBackPress()) << "the key goes on to older listeners";
    // Read before either button is pressed, so the comparison covers what both presses pay
    // together.
    const int32_t before = DiamondHelper::value();
    // The plain reward is claimed first and the other button pressed straight after it, with no
    // frame between. The claim must therefore close the second way in at once, not when the window
    // goes away.
    press(window, "ButtonGetReward");
    press(window, "ButtonGetRewardAd");
    EXPECT_TRUE(window->isRewardClaimed);
    EXPECT_EQ(DiamondHelper::value(), before + PopupPlayerLoseTd::REWARD_PLAIN) << "paid once, plainly";
    seconds(1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_HOME);
}

// ---- the level list ----

TEST_F(TdWindowsTest, TheListLocksLevelsNotReachedAndFollowsItsSlider) {
    // With level 3 reached, levels 1 to 3 are open and the lock shows from level 4 on.
    TdLevelHelper::setReachedLevel(3);
    auto* window = static_cast<PopupSelectLevelTd*>(global->showPopupSelectLevelTd());
    ASSERT_NE(window, nullptr);
    frames(2);
    for (int level = 1; level <= PopupSelectLevel::LEVEL_COUNT; ++level)
        EXPECT_EQ(shown(window, "ScrollView/Content/ILvSelectLevel" + std::to_string(level) + "/IconLock"), level > 3) << level;
    // Slider and list run in opposite directions: the list position is 1 minus the slider value,
    // so 0.25 on the slider puts the list at 0.75.
    window->onSlide(0.25f);
    EXPECT_NEAR(window->scrollRect->verticalNormalizedPosition(), 0.75f, 1e-4f);
    // Now the other way round: the list is moved and the slider has to follow within a frame.
    window->scrollRect->setVerticalNormalizedPosition(1.f);
    frames(1);
    EXPECT_NEAR(window->slider->value(), 0.f, 1e-4f) << "the list's top is the slider's 0";
}

TEST_F(TdWindowsTest, ALockedLevelIsRefusedAndAReachedOneStartsTheSceneWithItsMap) {
    vessim::registerGameContent();
    TdLevelHelper::setReachedLevel(2);
    // The map id is static and keeps its value between tests. Starting from 1 makes a change to 3
    // by the locked row, or to 2 by the open one, visible.
    TdController::gameplayMapId = 1;
    auto* window = static_cast<PopupSelectLevelTd*>(global->showPopupSelectLevelTd());
    frames(30);
    press(window, "ScrollView/Content/ILvSelectLevel3");
    // Long enough for a delayed start to show itself; the open level further down is in its scene
    // within 2.5 s.
    seconds(2.f);
    EXPECT_EQ(TdController::gameplayMapId, 1) << "a locked level does nothing";
    EXPECT_EQ(session->lastGameMode(), GameplayType::None);
    EXPECT_NE(openWindow<PopupSelectLevelTd>(), nullptr);

    press(window, "ScrollView/Content/ILvSelectLevel2");
    // No frame passes between the press and these three checks, so the map id, the mode and the
    // level have to be set in the press itself, ahead of the scene change that relies on them.
    EXPECT_EQ(TdController::gameplayMapId, 2);
    EXPECT_EQ(session->lastGameMode(), GameplayType::TowerDefense);
    EXPECT_EQ(session->lastPlayLevel(), 2);
    seconds(2.5f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_TOWER_DEFENSE);
    ASSERT_TRUE(TdController::instance());
    EXPECT_TRUE(TdController::instance()->mapLoaded());
    // Looked up afresh instead of through the earlier pointer, because the window may be gone
    // after the scene change.
    EXPECT_EQ(openWindow<PopupSelectLevelTd>(), nullptr);
}

// In the scene as a person meets it, the drag area under the whole map lets the tiles' marks
// take their touches.
TEST_F(TdWindowsTest, InTheRunsSceneATouchOnATilesMarkOpensTheBuildWindow) {
    vessim::registerGameContent();
    TdController::gameplayMapId = 1;
    engine::Prefs::setInt(TutorialTdMeta::RESOURCE_NAME, 1);  // a returning player: the first run's overlay was seen
    // Loads the scene directly instead of through the level list, so the map id has to be set
    // beforehand.
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_TOWER_DEFENSE));
    frames(2);
    // The fixture's canvas pointer dates from before the load, so it is read again to make the
    // window lookup below use the current one.
    global = CanvasGlobal::instance();
    // The player has no room at the start of the scene, and without one there are no tiles to look
    // through, hence the wait.
    ASSERT_TRUE(runUntil([] { return TdPlayer::main() && TdPlayer::main()->room(); }, 40));
    TdController* c = TdController::instance().get();
    ASSERT_NE(c, nullptr);
    TdRoomTile* empty = nullptr;
    // Takes the first empty tile whose mark is really visible; an empty tile with a hidden mark
    // offers nothing to touch.
    for (const engine::Ref<TdRoomTile>& t : c->room()->listTile)
        if (t && t->isEmpty() && t->placableSticker && t->placableSticker->activeInHierarchy()) {
            empty = t.get();
            break;
        }
    ASSERT_NE(empty, nullptr);
    // The drag area has to exist for the tap to prove anything, since the question is which of the
    // two takes the touch.
    ASSERT_NE(c->dragReceiver.get(), nullptr);
    // A tap at a screen position goes through the pointer path, where the drag area and the mark
    // compete. press() would skip that contest.
    tap(engine::Canvas::worldToScreenPoint(engine::Camera::main(), empty->placableSticker->transform()->position()));
    seconds(0.5f);
    EXPECT_NE(openWindow<PopupTdRoomItem>(), nullptr);
}

// On every device each tile of the room, the bed's and the door's too, is seen whole and clear of
// the HUD's widgets along the top once the run's intro hands the map over, and the camera rests
// within its drag limits (a first drag does not jump the room back under the widgets).
TEST_F(TdWindowsTest, EveryTileKeepsClearOfTheHudOnEveryDevice) {
    vessim::registerGameContent();
    TdController::gameplayMapId = 1;
    engine::Prefs::setInt(TutorialTdMeta::RESOURCE_NAME, 1);
    for (const char* device : {"notch-phone", "tall-phone", "tablet"}) {
        SCOPED_TRACE(device);
        // Device and screen size are set before the scene loads, so that the scene starts up with
        // them. Halving both sides keeps the device's proportions.
        ASSERT_TRUE(engine::Screen::simulateDevice(device));
        const engine::SimulatedDevice* d = engine::Screen::simulatedDevice();
        engine::Screen::setSize(d->width / 2, d->height / 2);
        ASSERT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_TOWER_DEFENSE));
        frames(2);
        // The run's clock stays at 0 during the intro, so a positive time means that the camera
        // has reached the place it hands over to the player.
        ASSERT_TRUE(runUntil([] {
            const TdController* c = TdController::instance().get();
            return c && c->elapsedTime() > 0;
        }, 60));
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const engine::Rect screen{0, 0, static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
        // The HUD rectangles are measured once per device, after the intro, and then reused for
        // every tile.
        std::vector<gallery::Widget> widgets;
        for (const char* name : {"MonsterCount", "WaveTimer", "DoorHp", "ButtonPauseTd", "IngameGold", "IngameEnergy", "PropRepair"}) {
            engine::GameObject* go = engine::GameObject::find(name);
            ASSERT_NE(go, nullptr) << name;
            widgets.push_back({name, gallery::screenRect(go)});
        }
        const TdRoom* room = TdController::instance()->room();
        ASSERT_NE(room, nullptr);
        ASSERT_FALSE(room->listTile.empty());
        for (const engine::Ref<TdRoomTile>& tile : room->listTile) {
            const engine::Transform* slot = tile->transform()->find("Slot");
            ASSERT_NE(slot, nullptr);
            const auto* picture = slot->gameObject()->getComponent<engine::SpriteRenderer>();
            ASSERT_NE(picture, nullptr);
            // A fresh copy for each tile, so a tile is compared with the widgets and the screen
            // edge but not with the other tiles, which lie next to it in the room.
            std::vector<gallery::Widget> shot = widgets;
            shot.push_back({tile->gameObject()->name(), gallery::worldScreenRect(picture)});
            gallery::expectApart(shot, screen, device);
        }
        const auto* limiter = camera->gameObject()->getComponent<CameraAreaLimiter>();
        ASSERT_NE(limiter, nullptr);
        const engine::Vector3 at = camera->transform()->position();
        // A point inside the limits comes back from the clamp unchanged, so equal coordinates mean
        // that the camera already rests within them.
        const engine::Vector2 clamped = limiter->clampPoint({at.x, at.y});
        EXPECT_FLOAT_EQ(clamped.x, at.x);
        EXPECT_FLOAT_EQ(clamped.y, at.y);
    }
    // The simulated device is a global setting; left in place, the tablet would carry over into
    // whatever runs next.
    engine::Screen::clearSimulatedDevice();
}

// ---- the hero card ----

TEST_F(TdWindowsTest, TheCardBrowsesTheTableAndBuysWithDiamonds) {
    const auto& table = CharacterHelperTd::listCharacter();
    // Seven heroes make 0 and 6 the two ends of the table, where the left and the right arrow
    // disappear.
    ASSERT_EQ(table.size(), 7u);
    auto* card = static_cast<PopupCharacterInfoTd*>(global->showPopupCharacterInfoTd(0));
    frames(2);
    EXPECT_FALSE(card->buttonArrowLeft->activeSelf());
    EXPECT_TRUE(card->buttonArrowRight->activeSelf());
    card->setData(6);
    EXPECT_TRUE(card->buttonArrowLeft->activeSelf());
    EXPECT_FALSE(card->buttonArrowRight->activeSelf());

    // Hero 3 costs 200 diamonds.
    DiamondHelper::update(250 - DiamondHelper::value(), true);
    // update() takes a change and not a total, so the line above brings the balance to exactly 250
    // whatever it was before. Index 2 is hero id 3, and 250 - 200 leaves the 50 expected below.
    card->setData(2);
    EXPECT_TRUE(card->buttonDiamond->activeSelf());
    EXPECT_FALSE(card->buttonSelect->activeSelf());
    card->onClickButtonBuyWithDiamond();
    EXPECT_EQ(DiamondHelper::value(), 50);
    EXPECT_TRUE(CharacterHelperTd::isOwned(3));
    EXPECT_TRUE(card->buttonSelect->activeSelf());
    EXPECT_FALSE(card->buttonDiamond->activeSelf());
    card->onClickButtonBuyWithDiamond();
    EXPECT_EQ(DiamondHelper::value(), 50) << "an owned hero is not bought twice";

    // Short of diamonds: the store's toast, nothing else.
    card->setData(6);
    card->onClickButtonBuyWithDiamond();
    EXPECT_EQ(DiamondHelper::value(), 50);
    EXPECT_FALSE(CharacterHelperTd::isOwned(7));
}

TEST_F(TdWindowsTest, TheListMarksTheSelectedHeroAndShowsPricesUntilOwned) {
    engine::GameObject* host = UiBuild::element("Heroes", local->gameObject(), {900, 200});
    auto* panel = host->addComponent<PanelCharacterTd>();
    // The panel puts its rows under characterLayout. Pointing it at the host before the first
    // frame makes the rows direct children that item() can reach by index.
    panel->characterLayout = host->transform();
    frames(2);
    ASSERT_EQ(host->transform()->childCount(), 7);
    auto item = [&](int i) { return host->transform()->getChild(i)->gameObject()->getComponent<ILvPanelCharacterTd>(); };
    EXPECT_TRUE(item(1)->nodeActive->isPositive()) << "hero 2 is selected at first";
    EXPECT_FALSE(item(1)->groupPrice->activeSelf()) << "a free hero shows no price";
    EXPECT_TRUE(item(2)->groupPriceDiamond->activeSelf());
    EXPECT_EQ(item(2)->textDiamondAmount->text(), "200");

    // Owning the hero first is what makes it selectable on the card; index 2 there is hero id 3
    // here.
    CharacterHelperTd::setOwned(3);
    auto* card = static_cast<PopupCharacterInfoTd*>(global->showPopupCharacterInfoTd(2));
    frames(2);
    card->onClickButtonSelect();
    // The selection is made on the card, yet the rows of the separate panel have to change within
    // that call, as no frame passes before these checks.
    EXPECT_FALSE(item(1)->nodeActive->isPositive());
    EXPECT_TRUE(item(2)->nodeActive->isPositive()) << "the mark moved with the selection";
    EXPECT_FALSE(item(2)->groupPrice->activeSelf());
    EXPECT_EQ(CharacterHelperTd::currentPlayerId(), 3);
}

// ---- both diamond trees ----

TEST_F(TdWindowsTest, ARowCanBePaidFromItsTierOnInEitherTree) {
    // The citadel counts its reached night from 0 (reached >= required); the tower defence its
    // reached level from 1, a level being won only once the next one is reached (required < reached).
    struct Case {
        bool td;
        int32_t reached, required;
        bool canPay;
    };
    // With tier 1 required, the citadel row opens at reached 1 while the tower-defence row needs
    // reached 2. The pairs on either side of that boundary tell the two comparisons apart.
    const Case cases[] = {
        {false, 0, 0, true}, {false, 0, 1, false}, {false, 1, 1, true}, {false, 3, 2, true},
        {true, 1, 0, true},  {true, 1, 1, false},  {true, 2, 1, true},  {true, 2, 2, false}, {true, 5, 3, true},
    };
    // The template must be registered under its path before it can be instantiated from that path
    // below.
    ILvTalentTd::registerTemplate();
    engine::GameObject* parent = UiBuild::element("Rows", local->gameObject(), {900, 600});
    // One row of each kind serves all the cases, so setData() has to work out the payable flags
    // anew on each call and not keep any from the case before.
    ILvTalentVessim* night = ILvTalentVessim::build(parent);
    auto* td = engine::Resources::instantiate(std::string(ILvTalentTd::PATH_TEMPLATE), parent)->getComponent<ILvTalentTd>();
    for (const Case& c : cases) {
        TalentAsset asset;
        // This id is marked as owned only after the loop, so within the loop the tier alone
        // decides whether the left talent can be paid.
        asset.talentLeft.id = 9001;
        asset.hasRight = true;
        asset.talentRight.id = 9002;
        asset.requireReached = c.required;
        if (c.td) {
            // Clearing the store first makes each case start from nothing, so its reached level
            // does not depend on the order of the table.
            engine::Prefs::deleteKey(TdLevelHelper::KEY_REACHED);
            TdLevelHelper::init();
            TdLevelHelper::setReachedLevel(c.reached);
            // The second argument tells the row whether the chain of left talents above it is
            // owned; true leaves only the tier to decide.
            td->setData(asset, true);
            EXPECT_EQ(td->canPayLeft, c.canPay) << "td reached " << c.reached << " required " << c.required;
            EXPECT_FALSE(td->canPayRight) << "the right talent waits for the left one";
        } else {
            StageHelper::setReached(GameMode::Night, c.reached);
            night->setData(asset, true);
            EXPECT_EQ(night->canPayLeft, c.canPay) << "night reached " << c.reached << " required " << c.required;
        }
    }
    // Past its tier, a row with an owned left talent offers its right one; a row below an unowned
    // left talent offers nothing.
    TdLevelHelper::setReachedLevel(6);
    TalentAsset asset;
    asset.talentLeft.id = 9001;
    asset.hasRight = true;
    asset.talentRight.id = 9002;
    TalentHelperTd::setOwnedTalent(9001);
    // An owned left talent cannot be paid again, and owning it is what releases the right one.
    td->setData(asset, true);
    EXPECT_FALSE(td->canPayLeft);
    EXPECT_TRUE(td->canPayRight);
    td->setData(asset, false);
    EXPECT_FALSE(td->canPayLeft);
    EXPECT_FALSE(td->canPayRight) << "an owned talent below an unowned chain counts as not owned";
}

TEST_F(TdWindowsTest, TheTreeOpensTheNextTalentsAndMovesItsChainAfterAPurchase) {
    TdLevelHelper::setReachedLevel(2);  // level 1 won
    const auto& assets = PersistenceAsset::instance().listTalentTd;
    ASSERT_GE(assets.size(), 3u);
    // The checks below lean on these values from the real table: with level 2 reached, tier 1 is
    // open (1 < 2) and tier 2 is not (2 < 2 fails).
    ASSERT_EQ(assets[0].requireReached, 1);
    ASSERT_EQ(assets[1].requireReached, 2);
    ASSERT_TRUE(assets[0].hasRight);
    auto* tree = static_cast<PopupTalentTowerDefense*>(global->showPopupTalentTowerDefense());
    ASSERT_NE(tree, nullptr);
    seconds(0.6f);  // the open animation
    ASSERT_EQ(tree->listItem.size(), assets.size());
    // These pointers are used to the end of the test, so a purchase or a refresh has to update the
    // rows in place and not build new ones.
    ILvTalentTd* first = tree->listItem[0].get();
    ILvTalentTd* second = tree->listItem[1].get();
    // Each node reads the talent's name in the player's words, not its buff's identifier.
    EXPECT_EQ(first->itemLeft->label->text(), "Sturdy Door");
    EXPECT_EQ(first->itemRight->label->text(), "Sharp Rounds");
    EXPECT_EQ(second->itemLeft->label->text(), "Power Grid");
    EXPECT_TRUE(first->groupLine->activeSelf());
    EXPECT_TRUE(second->groupLine->activeSelf()) << "a new tier starts at the second row";
    EXPECT_TRUE(first->canPayLeft);
    EXPECT_FALSE(first->canPayRight);
    EXPECT_FALSE(second->canPayLeft) << "its tier opens once level 2 is won";
    // The resting height is derived from the first row, so it holds wherever the layout places
    // that row.
    const float rest = first->transform()->position().y - PopupTalentTowerDefense::CHAIN_REST_OFFSET;
    EXPECT_NEAR(tree->chainLeft->position().y, rest, 1e-3f) << "nothing owned: below the first row";
    EXPECT_NEAR(tree->chainRight->position().y, rest, 1e-3f);

    // A tap on the left icon opens the bubble beside it, no higher than the canvas camera allows.
    first->itemLeft->button->press();
    PanelTalentDetail* bubble = tree->panelDetail.get();
    ASSERT_NE(bubble, nullptr);
    // The cap is a share of the camera's orthographic size, so the highest allowed position scales
    // with the visible area.
    const float cap = PopupTalentTowerDefense::DETAIL_CAP * global->canvasCamera->orthographicSize();
    EXPECT_LE(bubble->transform()->position().y, cap + 1e-4f);
    EXPECT_NEAR(bubble->transform()->position().x, first->itemLeft->transform()->position().x + ILvTalentTd::DETAIL_OFFSET, 1e-3f);
    tree->onTouchDown();
    frames(1);
    EXPECT_FALSE(tree->panelDetail) << "a touch on the background closes the bubble";

    first->itemLeft->button->press();
    // The first bubble is gone, so the pointer has to be read again after the second press.
    bubble = tree->panelDetail.get();
    ASSERT_NE(bubble, nullptr);
    // Brings the balance to the talent's price plus 40, so exactly 40 has to remain after one
    // payment.
    DiamondHelper::update(assets[0].talentLeft.price + 40 - DiamondHelper::value(), true);
    bubble->buttonPay->press();
    frames(1);
    EXPECT_EQ(DiamondHelper::value(), 40);
    EXPECT_TRUE(TalentHelperTd::isOwned(assets[0].talentLeft.id));
    EXPECT_FALSE(tree->panelDetail) << "the bubble goes with the purchase";
    EXPECT_FALSE(first->canPayLeft);
    EXPECT_TRUE(first->canPayRight) << "the side branch opens";
    EXPECT_FALSE(second->canPayLeft) << "still below its tier";
    EXPECT_EQ(tree->lastItemOwnedLeft.get(), first);
    EXPECT_NEAR(tree->chainLeft->position().y, first->itemLeft->transform()->position().y, 1e-3f);
    // No right talent is owned yet, so the right chain stays at rest while the left one has moved
    // up to the first row.
    EXPECT_NEAR(tree->chainRight->position().y, rest, 1e-3f);

    // Level 2 won: the second row's left talent opens.
    TdLevelHelper::setReachedLevel(3);
    // The rows keep the flags worked out earlier, so a new reached level shows only after this
    // refresh. The second row then opens because 2 < 3 and the left talent above it is owned.
    tree->refreshItems();
    EXPECT_TRUE(second->canPayLeft);
}

// ---- the pause window ----

TEST_F(TdWindowsTest, EachToggleIsStoredAtOnce) {
    auto* window = static_cast<PopupGamePause*>(global->showPopupGamePause());
    frames(2);
    EXPECT_TRUE(window->nodeMusic->isPositive());
    press(window, "RowMusic/Button");
    press(window, "RowSound/Button");
    press(window, "RowVibration/Button");
    EXPECT_FALSE(window->nodeMusic->isPositive());
    EXPECT_FALSE(window->nodeSound->isPositive());
    EXPECT_FALSE(window->nodeVibration->isPositive());
    // The fallback is 1, so a setting that was never written would read as on and fail here. Music
    // and sound are stored as floats, vibration as an integer.
    EXPECT_EQ(engine::Prefs::getFloat(std::string(HelperText::KEY_MUSIC), 1.f), 0.f);
    EXPECT_EQ(engine::Prefs::getFloat(std::string(HelperText::KEY_SOUND_FX), 1.f), 0.f);
    EXPECT_EQ(engine::Prefs::getInt(std::string(HelperText::KEY_VIBRATION), 1), 0);
    press(window, "RowMusic/Button");
    EXPECT_EQ(GameSetting::music(), 1.f) << "music comes back without leaving the window";
    EXPECT_TRUE(window->nodeMusic->isPositive());
}

TEST_F(TdWindowsTest, ResumeRoutesByTheModeBeingPlayed) {
    startRun({wave(1, 1, 100, 1, 0.5f)});
    runToWaves();
    // A survivor-style controller beside it, held still: only its pause flag is read.
    engine::GameObject* svvHost = engine::GameObject::create("SurvivorController");
    SurvivorController* survivor = svvHost->addComponent<SurvivorController>();
    // Switching the object off keeps the controller from running, but it stays registered as the
    // instance, which the next line confirms.
    svvHost->setActive(false);
    ASSERT_EQ(SurvivorController::instance(), survivor);
    // Names which of the two controllers should run again for a mode; at most one does, and for
    // the last two modes neither.
    struct Case {
        GameplayType mode;
        bool tdResumed, survivorResumed;
    };
    for (const Case& c : {Case{GameplayType::TowerDefense, true, false}, Case{GameplayType::Survivor, false, true},
                          Case{GameplayType::VessimCitadel, false, false}, Case{GameplayType::None, false, false}}) {
        // Both controllers are paused anew in each round, so the outcome does not depend on which
        // one the round before resumed.
        session->setLastGameMode(c.mode);
        controller->pauseGame();
        survivor->pauseGame();
        auto* window = static_cast<PopupGamePause*>(global->showPopupGamePause());
        frames(2);
        press(window, "ButtonResume");
        // Checked before any time passes: the press only starts the closing, and both pauses hold
        // until that is done.
        EXPECT_TRUE(controller->isPausing()) << "resumed once the window has closed";
        EXPECT_TRUE(survivor->isPausing());
        seconds(0.5f);
        EXPECT_EQ(!controller->isPausing(), c.tdResumed) << enumName(c.mode);
        EXPECT_EQ(!survivor->isPausing(), c.survivorResumed) << enumName(c.mode);
        EXPECT_EQ(openWindow<PopupGamePause>(), nullptr);
    }
}

TEST_F(TdWindowsTest, TheBackKeyResumesTheRun) {
    startRun({wave(1, 1, 100, 1, 0.5f)});
    runToWaves();
    session->setLastGameMode(GameplayType::TowerDefense);
    controller->pauseGame();
    global->showPopupGamePause();
    frames(30);
    // Exact equality is meant here: a paused clock must not advance by even one frame.
    const float clock = controller->elapsedTime();
    seconds(1);
    EXPECT_EQ(controller->elapsedTime(), clock);
    backKey();
    seconds(0.5f);
    EXPECT_FALSE(controller->isPausing());
    EXPECT_EQ(openWindow<PopupGamePause>(), nullptr);
    seconds(1);
    // The window closing is not enough; the clock has to move again, which is why another second
    // is played first.
    EXPECT_GT(controller->elapsedTime(), clock);
}

TEST_F(TdWindowsTest, HomeFadesToTheLobbyInPortraitAndRecordsNothing) {
    vessim::registerGameContent();
    startRun({wave(1, 1, 100, 1, 0.5f)});
    runToWaves();
    session->setLastGameMode(GameplayType::TowerDefense);
    // Landscape is set first, so finding portrait after the press proves that the press changed
    // it.
    Device::setScreenOrientation(engine::ScreenOrientation::LandscapeLeft);
    controller->pauseGame();
    auto* window = static_cast<PopupGamePause*>(global->showPopupGamePause());
    frames(2);
    const int32_t completed = session->completedGameCount();
    press(window, "ButtonHome");
    // Read before any time passes, so the screen turns with the press and not at the end of the
    // fade.
    EXPECT_TRUE(Device::isOrientationPortrait());
    seconds(2.f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_HOME);
    EXPECT_FALSE(TdController::instance());
    // Going home from the pause window is neither a win nor a defeat, so the count of finished
    // games and the last result must stay as they were.
    EXPECT_EQ(session->completedGameCount(), completed);
    EXPECT_EQ(session->lastGameResult(), GameResult::None);
}

}  // namespace
