// The workshop: levels and their information, production rows, upgrades across restarts, the
// acceleration price and its confirm, collecting, and the home button.
#include <gtest/gtest.h>

#include "Helper/DiamondHelper.h"
#include "Helper/GameMode.h"
#include "Helper/GoldHelper.h"
#include "Helper/StageHelper.h"
#include "Helper/WorkshopHelper.h"
#include "Helper/WorkshopInfo.h"
#include "Meta/ItemWorkshop.h"
#include "Meta/WorkshopMeta.h"
#include "Popup/PopupWorkshop.h"
#include "Progress3TestSupport.h"
#include "engine/core/Prefs.h"

namespace {
using namespace p3test;
using P = PackageRewardType;
using T = TimedRewardId;

// Each test starts with empty logs and loaded stores, moves the clock by hand and then plays
// frames, so hours of production or upgrading pass in a few steps. The tile is driven through its
// click handlers and the windows through their named buttons. What is checked is both the stored
// state and what the tile shows.
class WorkshopTest : public Progress3Test {
protected:
    void SetUp() override {
        Progress3Test::SetUp();
        // The same loading serves as the harness's boot hook and runs once here, so a test that
        // calls h.restart() gets its stores loaded again without doing it itself.
        h.onBoot = [] { loadStores(); };
        loadStores();
    }
    static void loadStores() {
        StageHelper::init();
        DiamondHelper::init();
        GoldHelper::init();
        // Writes the production rows from the stored levels, so a test that changes a level
        // afterwards has to call init or refreshWorkshopInfo before the rows follow.
        WorkshopHelper::init();
    }
    ItemWorkshop* tile(P machine = P::Gold) {
        ItemWorkshop* t = ItemWorkshop::build(engine::createUiObject("Workshop"), machine);
        // One frame lets the fresh tile draw itself before a test reads its nodes and texts.
        frames(1);
        return t;
    }
    // Presses the open upgrade window's button; the upgrade starts once the window has closed.
    void payUpgradeInWindow(P machine = P::Gold) {
        // An ASSERT in this void helper leaves only the helper, not the calling test. The test
        // goes on and its own checks fail after it.
        auto* window = WindowLog::newest<PopupWorkshopUpgrade>();
        ASSERT_TRUE(window);
        ASSERT_TRUE(WindowLog::tap(window, "ButtonUpgrade"));
        // The upgrade starts with the payment; the tile redraws once the window has closed.
        EXPECT_TRUE(WorkshopHelper::isUpgrading(machine));
        // The wait for the closing window is capped at 120 frames, so a window that stays open
        // lets the test fail on its later checks instead of hanging.
        for (int i = 0; i < 120 && !WindowLog::live<PopupWorkshopUpgrade>().empty(); ++i) frames(1);
    }
    // The one acceleration dialog open, with the price it shows.
    static DialogConfirmAccelerateUpgrade* accelerateDialog(const std::string& price) {
        // Anything but exactly one open dialog gives nullptr, which is why callers wrap the call
        // in ASSERT_TRUE. A wrong price is recorded as a failure, yet the dialog is still returned
        // and the test continues.
        const auto open = WindowLog::live<DialogConfirmAccelerateUpgrade>();
        EXPECT_EQ(open.size(), 1u);
        if (open.size() != 1u) return nullptr;
        EXPECT_EQ(open[0]->textAmount->text(), price);
        return open[0];
    }
    // Confirms the open acceleration dialog through its right button.
    void confirmAcceleration() {
        // The dialog is looked up again rather than passed in, and its price is not read here,
        // because some tests let time pass between opening and confirming.
        const auto open = WindowLog::live<DialogConfirmAccelerateUpgrade>();
        ASSERT_EQ(open.size(), 1u);
        ASSERT_TRUE(WindowLog::tap(open[0], "ButtonRight"));
        frames(1);
    }
    // The node's positive side offers the upgrade, and its other side shows the running upgrade
    // with the time left and the acceleration.
    static bool upgradeSideShown(ItemWorkshop* t) { return t->nodeUpgrade_Acceleration->isPositive(); }

    // Both recorders are members, so they exist before SetUp runs and last until the test is over.
    WindowLog windows;
    ToastRecorder toasts;
};

TEST_F(WorkshopTest, InformationByLevel) {
    struct Case {
        P machine;
        int32_t level, cooldown, limit, price;
        float hours;
        int32_t amount, requiredDay;
    };
    // The rows follow simple steps per level: the cooldown is 500 - 30 * level but at least 120,
    // the limit 1 + level / 2 rounded down, the price 100 + 100 * level, the hours 8 * level - 5
    // and the required day 5 * (level - 1). Level 10 gives 200 minutes, 6 batches, 1100 diamonds,
    // 75 hours and day 45. At level 13 the cooldown would be 110, so the floor applies.
    const Case cases[] = {
        {P::Gold, 1, 470, 1, 200, 3, 200, 0},
        {P::Blueprint, 1, 470, 1, 200, 3, 1, 0},
        {P::Gem, 1, 470, 1, 200, 3, 1, 0},
        {P::Gold, 2, 440, 2, 300, 11, 200, 5},
        {P::Gold, 10, 200, 6, 1100, 75, 300, 45},
        {P::Gem, 10, 200, 6, 1100, 75, 2, 45},
        {P::Gold, 13, 120, 7, 1400, 99, 300, 60},  // the cooldown floor from level 13 on
        {P::Gold, 20, 120, 11, 2100, 155, 300, 95},
        {P::Diamond, 1, 470, 1, 200, 3, 0, 0},     // not a machine: nothing produced
    };
    for (const Case& c : cases) {
        const WorkshopInfo info = WorkshopHelper::buildWorkshopInfo(c.machine, c.level);
        // Names the machine and level in each message. The checks are EXPECTs, so one wrong row
        // does not hide the others.
        const std::string where = enumName(c.machine) + " " + std::to_string(c.level);
        EXPECT_EQ(info.level, c.level) << where;
        EXPECT_EQ(info.cooldownMinutes, c.cooldown) << where;
        EXPECT_EQ(info.stepLimit, c.limit) << where;
        EXPECT_EQ(info.upgradePriceDiamond, c.price) << where;
        EXPECT_FLOAT_EQ(info.upgradeHours, c.hours) << where;
        EXPECT_EQ(info.rewardAmount, c.amount) << where;
        EXPECT_EQ(info.requiredDay, c.requiredDay) << where;
    }
    // A damaged save's level never wraps a price around.
    EXPECT_EQ(WorkshopHelper::buildWorkshopInfo(P::Gold, INT32_MAX).upgradePriceDiamond, INT32_MAX);
}

TEST_F(WorkshopTest, StartUpWritesEachProductionRowFromItsLevel) {
    // The level is stored first and init run again, as a start with a level 13 save would do. Gold
    // keeps level 1, which shows that each row takes its own machine's level.
    engine::Prefs::setInt(WorkshopHelper::levelKey(P::Gem), 13);
    WorkshopHelper::init();
    const TimedRewardInfo* gold = TimedRewardHelper::getRewardInfo(T::WorkshopGold);
    EXPECT_FLOAT_EQ(gold->timedHourEachStep, 470.f / 60.f);  // 7.83 h, not the 7 of an integer division
    EXPECT_EQ(gold->stepLimit, 1);
    const TimedRewardInfo* gem = TimedRewardHelper::getRewardInfo(T::WorkshopGem);
    // Level 13 has the floor of 120 minutes, so 120 / 60 = 2 hours.
    EXPECT_FLOAT_EQ(gem->timedHourEachStep, 2.f);
    EXPECT_EQ(gem->stepLimit, 7);
    EXPECT_EQ(WorkshopHelper::getWorkshopInfo(P::Gem).level, 13);
}

TEST_F(WorkshopTest, AStoredLevelBelowOneReadsAsLevelOne) {
    // The bad level is written after init has run, so the correction and its log entry have to
    // come from a later read.
    engine::Prefs::setInt(WorkshopHelper::levelKey(P::Gold), -4);
    EXPECT_EQ(WorkshopHelper::getWorkshopLevel(P::Gold), 1);
    EXPECT_TRUE(h.logged("is not a level"));
}

TEST_F(WorkshopTest, AnUpgradeCompletesAcrossARestart) {
    DiamondHelper::setValue(500, true);
    ItemWorkshop* t = tile();
    EXPECT_TRUE(upgradeSideShown(t));
    EXPECT_TRUE(t->nodeButtonUpgrade->isPositive());  // day 1 reached, above the required day 0
    t->onClickUpgrade();
    payUpgradeInWindow();
    // The first upgrade costs 200, and 500 - 200 = 300 is left as soon as the window is paid.
    EXPECT_EQ(DiamondHelper::value(), 300);
    EXPECT_TRUE(WorkshopHelper::isUpgrading(P::Gold));
    EXPECT_FALSE(upgradeSideShown(t));
    EXPECT_EQ(t->textUpgradeTimeleft->text(), "03:00:00");
    seconds(2.5f);
    // After 2.5 seconds the text has gone down by two whole seconds.
    EXPECT_EQ(t->textUpgradeTimeleft->text(), "02:59:58");

    h.restart();  // the game is closed during the upgrade
    // 180 minutes are exactly the 3 hours of the level 1 upgrade, so the end itself already counts
    // as complete.
    later(180);
    // The tile is built anew because the old one belongs to the run before the restart.
    t = tile();
    EXPECT_EQ(WorkshopHelper::getWorkshopLevel(P::Gold), 2);
    EXPECT_FALSE(WorkshopHelper::isUpgrading(P::Gold));
    EXPECT_TRUE(upgradeSideShown(t));
    EXPECT_EQ(t->textHeadLine->text(), "Gold Mine Lv.2");
    // The production row has to follow the new level as well: 1 + 2 / 2 = 2 batches.
    EXPECT_EQ(TimedRewardHelper::getRewardInfo(T::WorkshopGold)->stepLimit, 2);

    h.restart();  // the completion was saved at once: no phantom upgrade comes back
    EXPECT_EQ(WorkshopHelper::getWorkshopLevel(P::Gold), 2);
    EXPECT_FALSE(WorkshopHelper::isUpgrading(P::Gold));
}

TEST_F(WorkshopTest, TheCountdownCompletesTheUpgradeOnScreen) {
    // Starting the upgrade directly skips the window and its payment, so the balance plays no part
    // here.
    WorkshopHelper::setStartUpgradingTime(P::Gold);
    later(179, 57);  // 3 s left
    ItemWorkshop* t = tile();
    EXPECT_FALSE(upgradeSideShown(t));
    // The clock is moved to the end first, then frames are played so that the tile's own countdown
    // gets there. No refresh is called, which makes the countdown the thing under test.
    later(0, 3);
    seconds(4.2f);  // 3, 2, 1, 0, then one frame
    EXPECT_TRUE(upgradeSideShown(t));
    EXPECT_EQ(WorkshopHelper::getWorkshopLevel(P::Gold), 2);
}

TEST_F(WorkshopTest, AcceleratingWithTwoAndAHalfHoursLeftCosts75) {
    DiamondHelper::setValue(100, true);
    WorkshopHelper::setStartUpgradingTime(P::Gold);
    // 30 of the 180 minutes are gone. The 150 left cost 75, which is one diamond for two minutes
    // or 30 for an hour.
    later(30);
    ItemWorkshop* t = tile();
    t->onClickAccelerate();
    ASSERT_TRUE(accelerateDialog("75"));
    confirmAcceleration();
    EXPECT_EQ(DiamondHelper::value(), 25);
    EXPECT_EQ(WorkshopHelper::getWorkshopLevel(P::Gold), 2);
    EXPECT_FALSE(WorkshopHelper::isUpgrading(P::Gold));
    EXPECT_TRUE(upgradeSideShown(t));
}

TEST_F(WorkshopTest, TheConfirmChargesThePriceOfItsOwnMoment) {
    DiamondHelper::setValue(100, true);
    WorkshopHelper::setStartUpgradingTime(P::Gold);
    later(30);
    ItemWorkshop* t = tile();
    t->onClickAccelerate();
    ASSERT_TRUE(accelerateDialog("75"));
    // The dialog still shows 75, but 90 minutes left cost 45, so 100 - 45 = 55 remains.
    later(60);  // the dialog stays open an hour: 1.5 h left
    confirmAcceleration();
    EXPECT_EQ(DiamondHelper::value(), 55);
    EXPECT_EQ(WorkshopHelper::getWorkshopLevel(P::Gold), 2);
}

TEST_F(WorkshopTest, AConfirmAfterTheUpgradeCompletedAddsNoLevelAndChargesNothing) {
    DiamondHelper::setValue(100, true);
    WorkshopHelper::setStartUpgradingTime(P::Gold);
    // 10 minutes left cost 5 diamonds, which the dialog shows while the upgrade is still running.
    later(170);  // 10 minutes left
    ItemWorkshop* t = tile();
    t->onClickAccelerate();
    ASSERT_TRUE(accelerateDialog("5"));
    later(11);
    seconds(1.2f);
    t->refresh();  // the panel completes the upgrade while the dialog is open
    ASSERT_EQ(WorkshopHelper::getWorkshopLevel(P::Gold), 2);

    // The dialog outlived its upgrade. Without a check at the confirm, this tap could raise the
    // level to 3 or take diamonds for an upgrade that is already done.
    confirmAcceleration();
    EXPECT_EQ(WorkshopHelper::getWorkshopLevel(P::Gold), 2);
    EXPECT_EQ(DiamondHelper::value(), 100);
    EXPECT_TRUE(upgradeSideShown(t));
}

TEST_F(WorkshopTest, AConfirmWhoseTimeIsUpCompletesTheUpgradeForFree) {
    DiamondHelper::setValue(100, true);
    WorkshopHelper::setStartUpgradingTime(P::Gold);
    later(170);
    ItemWorkshop* t = tile();
    t->onClickAccelerate();
    // Unlike in the test before, nothing completes the upgrade first, so the confirm itself has to
    // raise the level by one and see that no time is left to pay for.
    later(11);  // time is up, the panel has not refreshed yet
    confirmAcceleration();
    EXPECT_EQ(WorkshopHelper::getWorkshopLevel(P::Gold), 2);
    EXPECT_EQ(DiamondHelper::value(), 100);
    EXPECT_TRUE(upgradeSideShown(t));
}

TEST_F(WorkshopTest, ACorruptedStartTextRestartsTheUpgradeFromNow) {
    // The text cannot be read as a time, yet it still counts as a running upgrade, so the player
    // does not lose it.
    engine::Prefs::setString(WorkshopHelper::startKey(P::Blueprint), "not a date");
    EXPECT_TRUE(WorkshopHelper::isUpgrading(P::Blueprint));
    EXPECT_NEAR(WorkshopHelper::getElapsedTimeHourFromStartUpgrading(P::Blueprint), 0.f, 1e-4f);
    later(60);
    // An elapsed hour after 60 minutes shows that the replacement start was kept. If each read
    // took the current time instead, this would stay at 0.
    EXPECT_NEAR(WorkshopHelper::getElapsedTimeHourFromStartUpgrading(P::Blueprint), 1.f, 1e-4f);
}

TEST_F(WorkshopTest, CollectingGrantsEveryProducedBatchThroughTheRewardWindow) {
    ASSERT_TRUE(placeGlobalCanvas());
    // The gold balance is not set by this test, so the gain is measured against what was there.
    const int32_t goldBefore = GoldHelper::value();
    ItemWorkshop* t = tile();  // the production clock starts here
    EXPECT_FALSE(t->nodeButtonCollect->isPositive());
    // Nothing is produced yet, so the click must open no window, even though the handler is called
    // past the hidden button.
    t->onClickCollect();
    EXPECT_TRUE(openRewardWindows().empty());

    engine::Prefs::setInt(WorkshopHelper::levelKey(P::Gold), 4);  // 3 slots, 380 minutes each
    WorkshopHelper::refreshWorkshopInfo(P::Gold);
    // 765 minutes make two batches at 760, with 5 minutes of the third begun. That is below the
    // limit of 3, and two batches of 200 give the 400 checked below.
    later(380 * 2 + 5);
    t->refresh();
    EXPECT_TRUE(t->nodeButtonCollect->isPositive());
    t->onClickCollect();
    const auto opened = openRewardWindows();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->listReward, std::vector<PackageItem>{PackageItem(P::Gold, 400)});
    EXPECT_EQ(GoldHelper::value(), goldBefore + 400);  // the window credits what it shows
    // Collecting takes the produced batches away, so a second click could not grant them again.
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(T::WorkshopGold).availableCount, 0);
    EXPECT_FALSE(t->nodeButtonCollect->isPositive());
}

TEST_F(WorkshopTest, OneFreeBatchADayForAnAd) {
    ASSERT_TRUE(placeGlobalCanvas());
    ItemWorkshop* t = tile(P::Blueprint);
    EXPECT_TRUE(t->buttonCollectAd->activeSelf());
    // The ticket takes the place of watching an ad.
    giveTickets(1);
    t->onClickCollectAd();
    EXPECT_FALSE(t->buttonCollectAd->activeSelf());
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(T::WorkshopBlueprintFree).availableCount, 0);
    const auto opened = openRewardWindows();
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(opened[0]->listReward.size(), 1u);
    EXPECT_EQ(opened[0]->listReward[0].amount, 1);

    // The clock is set to a later time at which the free batch is available again.
    at(0, 0, 1, 11);
    t->refresh();
    EXPECT_TRUE(t->buttonCollectAd->activeSelf());
}

TEST_F(WorkshopTest, TheGemMachineMakesGemsOfTheWorkshopsGrades) {
    ASSERT_TRUE(placeGlobalCanvas());
    ItemWorkshop* t = tile(P::Gem);
    giveTickets(1);
    t->onClickCollectAd();
    const auto opened = openRewardWindows();
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(opened[0]->listReward.size(), 1u);
    // The grade is not fixed, so any of the four is accepted and the message names the one that
    // came.
    const P kind = opened[0]->listReward[0].rewardType;
    EXPECT_TRUE(kind == P::GemCommon || kind == P::GemRefined || kind == P::GemRare || kind == P::GemEpic) << enumName(kind);
}

TEST_F(WorkshopTest, WithoutTheRewardWindowTheBatchIsStillCredited) {
    // Without the canvas no reward window can open, so the 200 gold of a level 1 batch has to be
    // credited directly.
    ItemWorkshop* t = tile();  // no global canvas
    giveTickets(1);
    const int32_t before = GoldHelper::value();
    t->onClickCollectAd();
    EXPECT_EQ(GoldHelper::value(), before + 200);
}

TEST_F(WorkshopTest, TheDisabledUpgradeButtonSaysWhy) {
    engine::Prefs::setInt(WorkshopHelper::levelKey(P::Gold), 2);  // needs a day above 5, costs 300
    WorkshopHelper::refreshWorkshopInfo(P::Gold);
    // More than the 300 needed, so only the day can be what blocks the upgrade.
    DiamondHelper::setValue(1000, true);
    ItemWorkshop* t = tile();
    EXPECT_FALSE(t->nodeButtonUpgrade->isPositive());
    t->onClickDisabledUpgrade();
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_EQ(toasts.toasts[0].message, "Reach a day past day 5 to upgrade");
    EXPECT_FLOAT_EQ(toasts.toasts[0].lifeTime, 1.5f);

    StageHelper::setReached(GameMode::Day, 5);  // day number 6
    // The day is now met and the balance is one short of the price, so the reason changes. The
    // check further down shows that exactly 300 is enough.
    DiamondHelper::setValue(299, true);
    t->refresh();
    EXPECT_FALSE(t->nodeButtonUpgrade->isPositive());
    t->onClickDisabledUpgrade();
    ASSERT_EQ(toasts.toasts.size(), 2u);
    EXPECT_EQ(toasts.toasts[1].message, "Not enough Diamonds!");

    DiamondHelper::setValue(300, true);
    t->refresh();
    EXPECT_TRUE(t->nodeButtonUpgrade->isPositive());
}

TEST_F(WorkshopTest, HomeButtonShowsFromSixStagesWithADotForAnyProduction) {
    // With no stages reached, the button hides its own object when it is added.
    auto* hidden = engine::GameObject::create("WorkshopButton")->addComponent<WorkshopMeta>();
    EXPECT_FALSE(hidden->gameObject()->activeSelf());

    // Three days and three nights add up to the six stages, so progress in both modes counts.
    StageHelper::setReached(GameMode::Day, 3);
    StageHelper::setReached(GameMode::Night, 3);
    auto* button = engine::GameObject::create("WorkshopButton")->addComponent<WorkshopMeta>();
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_FALSE(button->hasNotification());  // the production clocks start with this first look
    later(470, 1);  // 470 / 60 hours in single precision is a millisecond over 470 minutes
    EXPECT_TRUE(button->hasNotification());
    button->onClick();
    EXPECT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupWorkshop>());
}

}  // namespace
