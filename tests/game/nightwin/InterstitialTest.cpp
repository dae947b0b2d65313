// Confirming a result asks for an interstitial unless the rewards were doubled, with the ad layer
// and its desktop stand-in running as in the game.
#include <gtest/gtest.h>

#include "Helper/FreeAdTicketHelper.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "NightWinSupport.h"
#include "Game/Night/Windows/PopupPlayerWin.h"
#include "engine/core/Scene.h"
#include "game/ads/AdTestSupport.h"
#include "game/ui/WindowRequests.h"

namespace {

using namespace adtest;

// Runs the win window's confirm button through the ad layer and counts the interstitial shows
// recorded in events. SetUp brings up the game, the global canvas and a session, then waits until
// an interstitial is ready, so a count of zero later cannot come from an ad that was not loaded.
// Each test opens the window with openWin and presses confirm; the second one doubles the reward
// first.
class ResultInterstitialTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        // Registers the home scene only if it is absent, so an existing registration is kept;
        // confirming needs a scene of this name to land in.
        if (!engine::SceneManager::hasScene(SceneHelper::SCENE_HOME))
            engine::SceneManager::registerScene(SceneHelper::SCENE_HOME, [] { engine::GameObject::create("HomeStandIn"); });
        startGame(false, /*withSdk=*/true);
        windowtest::placeGlobalCanvas();
        auto* session = engine::GameObject::create("Session")->addComponent<SessionRecorder>();
        engine::dontDestroyOnLoad(session->gameObject());
        session->setLastGameMode(GameplayType::TowerDefense);  // a win without a night: nothing to credit
        seconds(5.5f);
        ASSERT_TRUE(AdManager::isInterstitialAdReady());
    }
    // Gives null when the canvas returns no window of this class, so callers assert on it before
    // pressing.
    PopupPlayerWin* openWin() {
        auto* w = dynamic_cast<PopupPlayerWin*>(CanvasGlobal::instance()->showPopupPlayerWin(WinningReason::DefeatBosses));
        frames(1);
        return w;
    }
};

TEST_F(ResultInterstitialTest, ConfirmAsksForAnInterstitial) {
    PopupPlayerWin* w = openWin();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(nightwin::press(w, std::string(PopupResultNight::BUTTON_CONFIRM)));
    nightwin::press(w, std::string(PopupResultNight::BUTTON_CONFIRM));  // a second tap does nothing more
    frames(5);
    EXPECT_EQ(events.count(Action::Show, AdFormat::Interstitial), 1);
    CanvasGlobal* canvas = CanvasGlobal::instance();
    EXPECT_TRUE(canvas->groupSceneTransition->gameObject()->activeInHierarchy()) << "the fade home";
    seconds(0.9f);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_HOME) << "home after 0.5 s in and 0.5 s stay";
}

TEST_F(ResultInterstitialTest, AfterDoublingConfirmAsksForNoInterstitial) {
    PopupPlayerWin* w = openWin();
    ASSERT_NE(w, nullptr);
    // With one ticket set, isDoubled must be true as soon as the click handler returns, before
    // another frame runs.
    FreeAdTicketHelper::setValue(1, true);
    w->onClickButtonDoubleReward();
    ASSERT_TRUE(w->isDoubled);
    ASSERT_TRUE(nightwin::press(w, std::string(PopupResultNight::BUTTON_CONFIRM)));
    frames(5);
    // Only interstitial shows count here; a show of another ad format would not fail the test.
    EXPECT_EQ(events.count(Action::Show, AdFormat::Interstitial), 0);
}

}  // namespace
