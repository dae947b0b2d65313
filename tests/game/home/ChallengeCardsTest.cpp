// The challenge page's night cards, tapped: the endless card spends its 7 stamina and asks for the
// endless preparation with the night set to endless on map 1 (nothing without the stamina, and no
// stamina while that window does not exist); the
// reaper card asks for the monster choice once the seventh night is cleared.
#include "Game/Home/LobbyWidgets.h"
#include "Game/VessimCitadelController.h"
#include "Helper/StaminaHelper.h"
#include "HomeTestSupport.h"

namespace {

using hometest::HomeTest;

class ChallengeCardsTest : public HomeTest {
protected:
    void openChallengePage(int reachedNight, int stamina) {
        openHome(3, reachedNight, stamina);
        panel->goToPage(MainUIPanel::PAGE_CHALLENGE_INDEX);
        seconds(1.f);
    }
    windowtest::WindowRequests windows;
};

TEST_F(ChallengeCardsTest, TheEndlessCardSpendsSevenStaminaAndAsksForTheEndlessPreparation) {
    windowtest::WindowRequests::standIn("PopupReadyEndless");
    VessimCitadelController::playMode = PlayMode::Suvival;
    VessimCitadelController::gameplayMapId = 4;
    openChallengePage(6, 10);
    tap(engine::GameObject::find("CardEndlessChallenge"));
    EXPECT_EQ(StaminaHelper::stamina(), 3);
    EXPECT_EQ(VessimCitadelController::playMode, PlayMode::Endless);
    EXPECT_EQ(VessimCitadelController::gameplayMapId, 1);
    EXPECT_EQ(windows.count("PopupReadyEndless"), 1);
}

TEST_F(ChallengeCardsTest, WithoutSevenStaminaTheEndlessCardEntersNothing) {
    windowtest::WindowRequests::standIn("PopupReadyEndless");
    VessimCitadelController::playMode = PlayMode::Suvival;
    openChallengePage(6, 6);
    tap(engine::GameObject::find("CardEndlessChallenge"));
    EXPECT_EQ(StaminaHelper::stamina(), 6);
    EXPECT_EQ(VessimCitadelController::playMode, PlayMode::Suvival);
    EXPECT_EQ(windows.count("PopupReadyEndless"), 0);
}

TEST_F(ChallengeCardsTest, WithoutItsPreparationWindowTheEndlessCardTakesNoStamina) {
    windowtest::WindowRequests::standIn("PopupReadyEndless", false);
    VessimCitadelController::playMode = PlayMode::Suvival;
    openChallengePage(6, 10);
    tap(engine::GameObject::find("CardEndlessChallenge"));
    EXPECT_EQ(StaminaHelper::stamina(), 10);
    EXPECT_EQ(VessimCitadelController::playMode, PlayMode::Suvival);
}

TEST_F(ChallengeCardsTest, TheReaperCardOpensTheMonsterChoiceOnlyAfterTheSeventhNight) {
    openChallengePage(6, 30);
    engine::GameObject* card = engine::GameObject::find("CardChallengeSoulReaper");
    ASSERT_NE(card, nullptr);
    tap(card->transform()->find("ButtonEnter")->gameObject());
    EXPECT_EQ(windows.count("PopupPickSoulReaper"), 0) << "night 7 is not cleared yet";

    openChallengePage(7, 30);
    card = engine::GameObject::find("CardChallengeSoulReaper");
    tap(card->transform()->find("ButtonEnter")->gameObject());
    EXPECT_EQ(windows.count("PopupPickSoulReaper"), 1);
}

}  // namespace
