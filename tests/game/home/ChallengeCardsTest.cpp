// The challenge page's night cards, tapped: the endless card spends its 7 stamina and opens the
// endless preparation with the night set to endless on map 1 (nothing without the stamina, and no
// stamina while that window cannot open); the reaper card opens the monster choice once the seventh
// night is cleared.
#include "Game/Home/LobbyWidgets.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/StaminaHelper.h"
#include "HomeTestSupport.h"
#include "Game/Night/Windows/PopupPickSoulReaper.h"
#include "Game/Night/Windows/PopupReadyEndless.h"
#include "game/nightwin/NightWinSupport.h"

namespace {

using hometest::HomeTest;

class ChallengeCardsTest : public HomeTest {
protected:
    void openChallengePage(int reachedNight, int stamina) {
        openHome(3, reachedNight, stamina);
        panel->goToPage(MainUIPanel::PAGE_CHALLENGE_INDEX);
        seconds(1.f);
    }
    void tapEndlessCard() {
        engine::GameObject* card = engine::GameObject::find("CardEndlessChallenge");
        ASSERT_NE(card, nullptr);
        tap(card);
        frames(1);
    }
};

TEST_F(ChallengeCardsTest, TheEndlessCardSpendsSevenStaminaAndOpensTheEndlessPreparation) {
    RunEntry::nightPlayMode = PlayMode::Suvival;
    RunEntry::nightMapId = 4;
    openChallengePage(6, 10);
    tapEndlessCard();
    EXPECT_EQ(StaminaHelper::stamina(), 3);
    EXPECT_EQ(RunEntry::nightPlayMode, PlayMode::Endless);
    EXPECT_EQ(RunEntry::nightMapId, 1);
    PopupReadyEndless* ready = nightwin::liveWindow<PopupReadyEndless>();
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->listItemBoss.size(), 1u);
    EXPECT_EQ(nightwin::liveWindows<PopupReadyEndless>(), 1);
}

TEST_F(ChallengeCardsTest, WithoutSevenStaminaTheEndlessCardEntersNothing) {
    RunEntry::nightPlayMode = PlayMode::Suvival;
    openChallengePage(6, 6);
    tapEndlessCard();
    EXPECT_EQ(StaminaHelper::stamina(), 6);
    EXPECT_EQ(RunEntry::nightPlayMode, PlayMode::Suvival);
    EXPECT_EQ(nightwin::liveWindow<PopupReadyEndless>(), nullptr);
}

TEST_F(ChallengeCardsTest, WithoutItsPreparationWindowTheEndlessCardTakesNoStamina) {
    RunEntry::nightPlayMode = PlayMode::Suvival;
    RunEntry::nightMapId = 4;
    openChallengePage(6, 10);
    // No window layer to open the preparation on.
    ASSERT_NE(CanvasGlobal::instance(), nullptr);
    engine::destroy(CanvasGlobal::instance()->gameObject());
    frames(1);
    ASSERT_EQ(CanvasGlobal::instance(), nullptr);
    // The pointer goes through that layer too: the card's own tap action.
    engine::GameObject* card = engine::GameObject::find("CardEndlessChallenge");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->getComponent<CardEndlessChallenge>(), nullptr);
    card->getComponent<CardEndlessChallenge>()->onClick();
    frames(1);
    EXPECT_EQ(StaminaHelper::stamina(), 10);
    EXPECT_EQ(RunEntry::nightPlayMode, PlayMode::Suvival);
    EXPECT_EQ(RunEntry::nightMapId, 4);
    EXPECT_TRUE(h.logged("preparation window did not open")) << "the tap reached the card";
}

TEST_F(ChallengeCardsTest, TheReaperCardOpensTheMonsterChoiceOnlyAfterTheSeventhNight) {
    openChallengePage(6, 30);
    engine::GameObject* card = engine::GameObject::find("CardChallengeSoulReaper");
    ASSERT_NE(card, nullptr);
    tap(card->transform()->find("ButtonEnter")->gameObject());
    frames(1);
    EXPECT_EQ(nightwin::liveWindow<PopupPickSoulReaper>(), nullptr) << "night 7 is not cleared yet";

    openChallengePage(7, 30);
    card = engine::GameObject::find("CardChallengeSoulReaper");
    ASSERT_NE(card, nullptr);
    tap(card->transform()->find("ButtonEnter")->gameObject());
    frames(1);
    EXPECT_NE(nightwin::liveWindow<PopupPickSoulReaper>(), nullptr);
    EXPECT_EQ(nightwin::liveWindows<PopupPickSoulReaper>(), 1);
}

}  // namespace
