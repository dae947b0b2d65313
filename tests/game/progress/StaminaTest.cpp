#include <gtest/gtest.h>

#include "Helper/BossPieceHelper.h"
#include "Helper/HeroHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/RaidHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/StaminaHelper.h"
#include "Helper/SurvivalPassHelper.h"
#include "Helper/TalentHelperVc.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Meta/StaminaRecoverMeta.h"
#include "Popup/PopupBuyStamina.h"
#include "ProgressTestSupport.h"

namespace {
using namespace progress_test;

class StaminaTest : public ProgressTest {
protected:
    StaminaRecoverMeta* homeScene() {
        return engine::GameObject::create("StaminaRecovery")->addComponent<StaminaRecoverMeta>();
    }
    // The device clock and the frame clock move together, 10 s at a time.
    void play(int minutes) {
        for (int i = 0; i < minutes * 6; ++i) {
            later(0, 10);
            seconds(10);
        }
    }
};

struct StaminaEvents : EventListener<StaminaUpdatedEvent> {
    int count = 0;
    StaminaEvents() { EventManager::AddListener<StaminaUpdatedEvent>(this); }
    ~StaminaEvents() override { EventManager::RemoveListener<StaminaUpdatedEvent>(this); }
    void OnEvent(StaminaUpdatedEvent) override { ++count; }
};

TEST_F(StaminaTest, SpendRecoverAndRestart) {
    bootGame();
    homeScene();
    EXPECT_EQ(StaminaHelper::stamina(), 30);
    StaminaEvents events;

    ASSERT_TRUE(StaminaHelper::tryToConsume(5, false));  // at 12:00, from full: the clock starts now
    EXPECT_EQ(StaminaHelper::stamina(), 25);
    EXPECT_EQ(SurvivalPassHelper::spentStamina(), 5);
    EXPECT_EQ(events.count, 1);

    at(12, 50);
    h.focus(true);
    EXPECT_EQ(StaminaHelper::stamina(), 30);

    StaminaHelper::tryToConsume(2, false);  // 28, the clock restarts at 12:50
    later(45);
    h.focus(true);
    EXPECT_EQ(StaminaHelper::stamina(), 30);  // 4 steps were due, the limit takes 2

    StageHelper::setReached(GameMode::Night, 3);
    HeroHelper::setCurrentPlayerId(2);
    BossPieceHelper::updateNursePiece(4);
    TalentHelperVc::setOwnedTalent(11);
    RaidHelper::countRaid(GameMode::Day);

    restartGame();
    EXPECT_EQ(StaminaHelper::stamina(), 30);
    EXPECT_EQ(SurvivalPassHelper::spentStamina(), 7);
    EXPECT_EQ(StageHelper::reachedNightIndex(), 3);
    EXPECT_EQ(HeroHelper::currentPlayerId(), 2);
    EXPECT_EQ(BossPieceHelper::nursePieces(), 4);
    EXPECT_TRUE(TalentHelperVc::isOwned(11));
    EXPECT_EQ(RaidHelper::getRaidCountData(GameMode::Day)->adCount, 3);
    EXPECT_EQ(RaidHelper::getRaidCountData(GameMode::Day)->freeCount, 0);
}

TEST_F(StaminaTest, RecoveryWhileTheHomeSceneRuns) {
    bootGame();
    homeScene();
    StaminaHelper::tryToConsume(5, false);
    h.focus(true);
    play(9);
    EXPECT_EQ(StaminaHelper::stamina(), 25);
    play(2);
    EXPECT_EQ(StaminaHelper::stamina(), 26);  // the first point came at 12:10
    play(40);
    EXPECT_EQ(StaminaHelper::stamina(), 30);  // the fifth at 12:50; recovery stops at the limit
    play(15);
    EXPECT_EQ(StaminaHelper::stamina(), 30);
}

TEST_F(StaminaTest, RecoveryRunsFromTheSceneStartWithoutAFocusEvent) {
    bootGame();
    StaminaHelper::tryToConsume(5, false);  // 25 at 12:00
    homeScene();                            // a player who only watches the home screen
    play(11);
    EXPECT_EQ(StaminaHelper::stamina(), 26);
    play(40);
    EXPECT_EQ(StaminaHelper::stamina(), 30);
}

TEST_F(StaminaTest, DamagedRecoveryStampRestartsTheClockAfterARestart) {
    bootGame();
    StaminaHelper::setStamina(20);
    engine::Prefs::setString(TimedRewardHelper::stampKey(TimedRewardId::Stamina), "not a date");
    engine::Prefs::save();
    restartGame();
    later(48 * 60);
    homeScene();
    h.focus(true);
    EXPECT_EQ(StaminaHelper::stamina(), 20);  // what the damaged stamp counted is lost: the clock starts now
    play(11);
    EXPECT_EQ(StaminaHelper::stamina(), 21);
    h.restart();  // the restarted stamp was saved
    EXPECT_NE(engine::Prefs::getString(TimedRewardHelper::stampKey(TimedRewardId::Stamina)), "not a date");
}

TEST_F(StaminaTest, BalanceAboveTheLimitIsNeverRaisedOrCut) {
    bootGame();
    homeScene();
    StaminaHelper::update(10);
    EXPECT_EQ(StaminaHelper::stamina(), 40);
    ASSERT_TRUE(StaminaHelper::tryToConsume(5, false));  // 40 is full: the clock restarts
    EXPECT_EQ(StaminaHelper::stamina(), 35);
    EXPECT_EQ(engine::Prefs::getString(TimedRewardHelper::stampKey(TimedRewardId::Stamina)), "2026-03-10 12:00:00");
    later(60);
    h.focus(true);
    EXPECT_EQ(StaminaHelper::stamina(), 35);
}

TEST_F(StaminaTest, ShortOrNegativeSpendChangesNothing) {
    bootGame();
    WindowRecorder windows;  // its canvas takes the toasts over: the recorder comes after it
    ToastRecorder toasts;
    StaminaHelper::setStamina(6);
    EXPECT_FALSE(StaminaHelper::tryToConsume(7, true));
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_FLOAT_EQ(toasts.toasts[0].lifeTime, 1.5f);
    CanvasGlobal* canvas = CanvasGlobal::instance();
    ASSERT_TRUE(canvas->isAlreadyShown<PopupBuyStamina>());
    auto* shop = canvas->canvasTransform->gameObject()->getComponentInChildren<PopupBuyStamina>();
    ASSERT_TRUE(shop);
    engine::destroy(shop->gameObject());  // gone, so a second offer would place it anew
    frames(1);
    ASSERT_FALSE(canvas->isAlreadyShown<PopupBuyStamina>());
    EXPECT_FALSE(StaminaHelper::tryToConsume(7, false));  // told not to offer the shop
    EXPECT_FALSE(canvas->isAlreadyShown<PopupBuyStamina>());

    EXPECT_FALSE(StaminaHelper::tryToConsume(-5, false));  // would pay stamina and feed the pass
    EXPECT_EQ(StaminaHelper::stamina(), 6);
    EXPECT_EQ(SurvivalPassHelper::spentStamina(), 0);
}

TEST_F(StaminaTest, CostAndLimit) {
    for (int index : {0, 1, 19}) EXPECT_EQ(StaminaHelper::getStaminaCost(index), 5) << index;
    for (int index : {20, 21, 99}) EXPECT_EQ(StaminaHelper::getStaminaCost(index), 7) << index;

    ProductPackageHelper::setMonthlyPassPurchased(PackageType::PrivilegeMonthlyPass, true);
    StaminaHelper::init();  // a new player with the privilege pass starts at 50
    EXPECT_EQ(StaminaHelper::hudLimit(), 50);
    EXPECT_EQ(StaminaHelper::stamina(), 50);
    ProductPackageHelper::setMonthlyPassPurchased(PackageType::PrivilegeMonthlyPass, false);
    EXPECT_EQ(StaminaHelper::hudLimit(), 30);
}

}  // namespace
