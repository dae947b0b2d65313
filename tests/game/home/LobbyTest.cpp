// The lobby's page row: unlock rules, switches and their notices, drags that end on locked pages,
// the page bar's taps and slides, the music of the two page groups, and the home tutorial's turns.
#include "Game/Home/HomeTexts.h"
#include "Game/Home/LobbyWidgets.h"
#include "Game/Home/PageScrollbarItem.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/platform/Platform.h"
#include "native/perlix/PerlixStandIn.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestUtil.h"
#include "Game/Home/TutorialHomeOtherMode.h"
#include "HomeTestSupport.h"
#include "Kestrum/UI/MainPanelLink.h"
#include "Meta/MusicPlayer.h"
#include "game/uifw/TutorialTestSupport.h"

namespace {

using hometest::HomeTest;
using hometest::HudLog;

struct UnlockCase {
    int day, night;
    std::array<bool, 5> unlocked;
};

TEST(LobbyRules, PagesUnlockByTheFurthestStagesOfEachMode) {
    const UnlockCase cases[] = {
        {0, 0, {false, false, true, false, false}},  // a new game: only the play page
        {3, 2, {false, true, true, false, false}},   // shop needs day 4, castle night 3, challenge night 5
        {4, 1, {true, false, true, false, false}},
        {3, 3, {false, true, true, true, false}},
        {2, 3, {false, true, true, false, false}},   // the castle needs both ladders
        {9, 5, {true, true, true, true, true}},
        {-1, -1, {false, false, true, false, false}},
    };
    for (const UnlockCase& c : cases) {
        StageHelper::setReached(GameMode::Day, c.day);
        StageHelper::setReached(GameMode::Night, c.night);
        for (int page = 0; page < 5; ++page)
            EXPECT_EQ(MainUIPanel::pageUnlockedChecker(page), c.unlocked[page]) << "day " << c.day << " night " << c.night << " page " << page;
    }
    EXPECT_TRUE(MainUIPanel::pageUnlockedChecker(5));  // beyond the five pages counts as unlocked
    EXPECT_FALSE(MainUIPanel::pageUnlockedChecker(-1));
}

TEST(LobbyRules, LockedPageToastsNameTheStagesToClear) {
    EXPECT_NE(MainUIPanel::toastTextOfLockedPage(0).find(">4<"), std::string::npos);
    EXPECT_NE(MainUIPanel::toastTextOfLockedPage(1).find(">2<"), std::string::npos);
    EXPECT_NE(MainUIPanel::toastTextOfLockedPage(4).find(">5<"), std::string::npos);
    const std::string both = MainUIPanel::toastTextOfLockedPage(3);
    EXPECT_NE(both.find(">3<"), both.rfind(">3<"));  // two numbers, both 3
    EXPECT_TRUE(MainUIPanel::toastTextOfLockedPage(2).empty());
}

TEST_F(HomeTest, ANewPlayerOpensOnThePlayPageAndEveryDragSnapsBack) {
    HudLog hud;
    openHome();
    EXPECT_EQ(panel->currentPage(), MainUIPanel::PAGE_WORLD_INDEX);
    EXPECT_EQ(hud.heard, std::vector<LobbyHud>{LobbyHud::Battle});
    ASSERT_TRUE(panel->bgmBattle);
    EXPECT_TRUE(panel->bgmBattle->isPlaying());
    seconds(1.f);
    // Page 0 was the page before the first switch: hidden half a second later.
    EXPECT_FALSE(panel->pageViews[0]->gameObject()->activeSelf());
    EXPECT_TRUE(panel->pageViews[2]->gameObject()->activeSelf());
    for (int target : {0, 1, 3, 4}) {
        panel->EndDragItem(target);
        EXPECT_EQ(panel->currentPage(), MainUIPanel::PAGE_WORLD_INDEX) << target;
    }
    EXPECT_EQ(hud.heard.size(), 1u);
    seconds(1.f);
    EXPECT_NEAR(panel->scrollView->horizontalNormalizedPosition(), 0.5f, 0.01f);
}

struct DragCase {
    int day, night;
    int from, dragTo, expected;
};

TEST_F(HomeTest, ADragEndingOnALockedPageLandsOnTheFirstUnlockedPageOnThatSide) {
    const DragCase cases[] = {
        {4, 0, 2, 1, 0},  // past the locked hero page to the shop, the leftmost unlocked on the left
        {9, 5, 2, 1, 1},  // unlocked: taken as it is
        {2, 5, 2, 3, 4},  // the castle needs day 3: on to the challenge page
        {0, 2, 2, 3, 2},  // nothing unlocked to the right: back to the current page
        {4, 2, 2, 0, 0},
        // Two unlocked pages on the left of the challenge page: the lowest index (the hero page) wins
        // over the nearest (the play page).
        {2, 5, 4, 3, 1},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + " night " + std::to_string(c.night) + " drag to " + std::to_string(c.dragTo));
        openHome(c.day, c.night);
        panel->goToPage(c.from);
        panel->EndDragItem(c.dragTo);
        EXPECT_EQ(panel->currentPage(), c.expected);
    }
}

TEST_F(HomeTest, SwitchingPagesPostsTheHudChangesTheMusicGroupAndIgnoresRepeatsAndLockedPages) {
    openHome(9, 5);
    HudLog hud;
    panel->goToPage(2);  // the current page
    EXPECT_TRUE(hud.heard.empty()) << "the current page again posts nothing";
    panel->goToPage(7);  // beyond the row: counts as unlocked, no page to show
    ASSERT_EQ(hud.heard.size(), 1u);
    EXPECT_EQ(hud.heard[0], LobbyHud::Battle) << "a page beyond the row shows the play page's HUD";
    hud.heard.clear();
    seconds(1.1f);

    panel->goToPage(3);
    EXPECT_EQ(hud.heard.back(), LobbyHud::Talent);
    seconds(0.6f);
    EXPECT_FALSE(panel->bgmBattle->isPlaying());
    EXPECT_TRUE(panel->bgmTalent->isPlaying());
    panel->goToPage(4);
    seconds(0.6f);
    EXPECT_TRUE(panel->bgmTalent->isPlaying());  // same group: the music goes on
    EXPECT_EQ(panel->lastPage, 3);
}

TEST_F(HomeTest, APageShownAgainWithinHalfASecondStaysVisible) {
    openHome(9, 5);
    seconds(1.f);
    panel->goToPage(1);
    seconds(0.2f);
    panel->goToPage(2);
    seconds(1.f);
    EXPECT_TRUE(panel->pageViews[2]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->pageViews[1]->gameObject()->activeSelf());
}

TEST_F(HomeTest, BarTapsSwitchUnlockedPagesAndToastLockedOnes) {
    openHome(3, 2);
    HudLog hud;
    tap(find("PageBar/PageButtonShop"));
    EXPECT_EQ(panel->currentPage(), 2);
    EXPECT_NE(toastText().find("4"), std::string::npos);
    EXPECT_TRUE(hud.heard.empty());
    tap(find("PageBar/PageButtonHeroes"));
    EXPECT_EQ(panel->currentPage(), 1);
    EXPECT_EQ(hud.heard, std::vector<LobbyHud>{LobbyHud::Hero});
    // goToPage on a locked page: nothing, not even a toast.
    panel->goToPage(0);
    EXPECT_EQ(panel->currentPage(), 1);
    // The currency counters reach the lobby through the panel link.
    EXPECT_TRUE(MainPanelLink::goToPage(2));
    EXPECT_EQ(panel->currentPage(), 2);
}

TEST_F(HomeTest, TheFocusedBarButtonTakesTwoSlotsAndTheOthersSlideAside) {
    openHome(9, 5);
    seconds(1.f);
    const float w = panel->pageButtonWidth();
    EXPECT_FLOAT_EQ(w, 180.f);
    panel->goToPage(4);
    seconds(0.5f);
    panel->goToPage(1);
    seconds(0.5f);
    // Buttons 4, 3 and 2 moved right of the focus; button 1 is focused, button 0 stays left.
    const float expected[] = {0.5f * w - 540, 2 * w - 540, 3.5f * w - 540, 4.5f * w - 540, 5.5f * w - 540};
    for (int i = 0; i < 5; ++i) {
        PageScrollbarItem* item = panel->scrollBarItems[static_cast<size_t>(i)].get();
        const auto* rt = engine::RectTransform::cast(item->transform());
        if (i != 1) {
            EXPECT_NEAR(rt->anchoredPosition().x, expected[i], 0.5f) << i;
        }
        EXPECT_FLOAT_EQ(rt->sizeDelta().x, i == 1 ? 2 * w : w) << i;
    }
    EXPECT_NEAR(engine::RectTransform::cast(panel->scrollBarItems[1]->transform())->anchoredPosition().x, 2 * w - 540, 0.5f);
}

// A home tutorial placed in the scene turns the lobby to the shop after its first step and back to
// the play page after its second; later steps leave the page alone.
TEST_F(HomeTest, TheHomeTutorialTurnsToTheShopThenBackToThePlayPage) {
    TutorialDirector* director = nullptr;
    onSceneBuilt = [&] {
        engine::GameObject* meta = engine::GameObject::find("HomeMeta");
        ASSERT_NE(meta, nullptr);
        auto* follower = meta->getComponent<TutorialHomeOtherMode>();
        ASSERT_NE(follower, nullptr) << "the home scene carries the tutorial follower";
        engine::Engine::BuildScope build;
        engine::GameObject* overlay = uifwtest::buildTutorial(engine::GameObject::find("Lobby")->transform()->parent()->gameObject(),
                                                              {{0.f, false, false}, {0.f, false, false}, {0.f, false, false}});
        director = overlay->getComponent<TutorialDirector>();
        follower->tutorialDirector = director;
    };
    openHome(9, 5);
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(panel->currentPage(), MainUIPanel::PAGE_WORLD_INDEX);
    const int32_t expected[] = {MainUIPanel::PAGE_SHOP_INDEX, MainUIPanel::PAGE_WORLD_INDEX, MainUIPanel::PAGE_WORLD_INDEX};
    for (int32_t step = 0; step < 3; ++step) {
        seconds(1.f);  // the step's item has faded in
        ASSERT_EQ(director->currentIndex, step);
        director->touchReceiver->onTouchDown();
        seconds(0.1f);
        EXPECT_EQ(panel->currentPage(), expected[step]) << "after step " << step;
    }
}

TEST_F(HomeTest, LockMarksFollowTheUnlockRulesAtStart) {
    openHome(3, 2);
    for (int i = 0; i < 5; ++i) {
        PageScrollbarItem* item = panel->scrollBarItems[static_cast<size_t>(i)].get();
        EXPECT_EQ(item->iconLocked->activeSelf(), !MainUIPanel::pageUnlockedChecker(i)) << i;
    }
}

// Entered by name before the start-up ran (`--scene Home`), the home scene goes through the
// loading scene first: the lobby shows the stored player, and quitting keeps the saved selection.
TEST_F(HomeTest, EnteredByNameBeforeTheStartUpTheLobbyLoadsEveryStoreFirst) {
    openHome(0, 3);
    StageHelper::setSelectingStageIndex(GameMode::Night, 2);
    ASSERT_TRUE(engine::Prefs::save());
    const std::string shownId = TUtils::FormatString(HomeTexts::FORMAT_SUPPORT_ID, GameSetting::supportUUID());
    ASSERT_NE(shownId, TUtils::FormatString(HomeTexts::FORMAT_SUPPORT_ID, 0));
    h.restart();
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_HOME));
    seconds(LoadingScene::getLoadingTime() + 2.f);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_HOME);
    EXPECT_EQ(StageHelper::selectingNightIndex(), 2);
    engine::GameObject* profileObject = engine::GameObject::find("UiUserProfile");
    ASSERT_NE(profileObject, nullptr);
    auto* profile = profileObject->getComponent<UiUserProfile>();
    EXPECT_EQ(profile->textName->text(), shownId);
    h.quitAndRestart();
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(LoadingScene::SCENE_NAME));
    frames(2);
    EXPECT_EQ(StageHelper::selectingNightIndex(), 2);
}

// The home screen's more-games button opens the publisher's page through the native bridge.
TEST_F(HomeTest, TheMoreGamesButtonOpensThePublishersPage) {
    vessim::native::PerlixStandIn::install();  // the native side answers, as in the program
    openHome();
    engine::GameObject* button = engine::GameObject::find("MoreGames");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy());
    const size_t before = engine::Platform::openedUrls().size();
    tap(button);
    ASSERT_EQ(engine::Platform::openedUrls().size(), before + 1);
    EXPECT_FALSE(engine::Platform::openedUrls().back().empty());
}

// A press that no UI element takes reaches the touch zone's collider through the main camera;
// one beside it, or under a UI element, does not.
class TouchZoneTest : public vessim::test::HeadlessTest {};

TEST_F(TouchZoneTest, ATouchZoneHearsAPressOnItsColliderOnly) {
    engine::GameObject* camera = engine::GameObject::create("Camera");
    camera->setTag(engine::Camera::kMainCameraTag);
    camera->addComponent<engine::Camera>()->setOrthographicSize(10);
    engine::GameObject* zone = engine::GameObject::create("Zone");
    zone->addComponent<engine::BoxCollider2D>()->setSize({2, 2});
    int touches = 0;
    zone->addComponent<ColliderTouchZone>()->onTouchDown = [&touches] { ++touches; };
    engine::Canvas* canvas = uitest::makeCanvas();  // presses go through the UI first, as in the game
    frames(1);
    uitest::Pointer pointer{h};
    const engine::Vector3 at = engine::Camera::main()->worldToScreenPoint({0, 0, 0});
    const engine::Vector2 centre{at.x, at.y};
    pointer.down(centre);
    pointer.up(centre);
    EXPECT_EQ(touches, 1);
    pointer.down({centre.x + 300, centre.y + 300});  // beside the collider
    pointer.up({centre.x + 300, centre.y + 300});
    EXPECT_EQ(touches, 1);
    uitest::makeBox(canvas->gameObject(), "Cover", {0, 0}, {4000, 4000});
    frames(1);
    pointer.down(centre);
    pointer.up(centre);
    EXPECT_EQ(touches, 1);  // a UI element above it takes the press
}

}  // namespace
