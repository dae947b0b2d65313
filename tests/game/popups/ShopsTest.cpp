// The windows that sell or give: the two stamina shops, the free-ad ticket window and the free
// diamonds, and the workshop's upgrade window and acceleration dialog.
#include <gtest/gtest.h>

#include "Helper/DateTimeHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/StaminaHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Helper/WorkshopHelper.h"
#include "Helper/WorkshopInfo.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "Meta/FreeAdTicketMeta.h"
#include "PopupsTestSupport.h"
#include "Popup/PopupBuyHeart.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupFreeAdTicket.h"
#include "Popup/PopupFreeDiamond.h"
#include "Popup/PopupWorkshop.h"
#include "Meta/ItemWorkshop.h"
#include "Kestrum/UI/ItemResource.h"

namespace {

using namespace popuptest;

// Adds nothing to PopupsTest. It gives these tests one suite name and is the base of
// StaminaShopTest, which adds the parameter.
class ShopsTest : public PopupsTest {};

// ---- Stamina shops ----

struct ShopCase {
    // Does two jobs: open() picks the window by it, and the suite uses it as the test's suffix, so
    // it must be unique and made of characters googletest allows in a name.
    const char* name;
    // In diamonds. The test derives both balances from it: price - 1 must be refused and price
    // must be enough.
    int32_t price;
    // Stamina paid by the diamond offer. It is also the amount expected in the reward window.
    int32_t forDiamonds;
    // Stamina paid by the ad offer, added on top of what the diamonds bought before.
    int32_t forAd;
};

// Drives both stamina windows through their common base PopupStaminaShop, so one test body holds
// for the two and a difference between them has to be a field of ShopCase.
class StaminaShopTest : public ShopsTest, public ::testing::WithParamInterface<ShopCase> {
protected:
    // Shows the window named by the parameter and returns it as the base type. Any name other than
    // "PopupBuyStamina" ends in PopupBuyHeart, so a third shop needs its own branch here. The name
    // is wrapped in std::string because comparing two const char* would compare addresses.
    PopupStaminaShop* open() {
        PopupStaminaShop* shop = nullptr;
        if (std::string(GetParam().name) == "PopupBuyStamina") {
            // An unchecked downcast. A null result stays null through it, so the caller's
            // ASSERT_NE still catches a window that did not open.
            shop = static_cast<PopupBuyStamina*>(global->showPopupBuyStamina());
        } else {
            shop = PopupBuyHeart::show();
        }
        // Two frames pass before the caller reads labels or taps buttons.
        frames(2);
        return shop;
    }
};

TEST_P(StaminaShopTest, DiamondsBuyTheirStaminaOnlyWhenEnoughAndAnAdGivesItsOwn) {
    const ShopCase c = GetParam();
    PopupStaminaShop* shop = open();
    ASSERT_NE(shop, nullptr);
    // The expected text comes from the same formatter, so this checks the number behind the label
    // and not the way numbers are written.
    EXPECT_EQ(shop->textDiamondPrice->text(), UiHelper::formatNumberLong(c.price, "", ""));
    // The later checks are relative to this amount, so the test does not depend on how much
    // stamina a fresh game has.
    const int32_t stamina = StaminaHelper::stamina();

    // One diamond short: 59 for a price of 60, 17 for 18. The tap itself must still land, since
    // the refusal is a toast and not a locked button.
    DiamondHelper::setValue(c.price - 1, true);
    ASSERT_TRUE(tap(shop, "OfferDiamond/ButtonDiamond"));
    EXPECT_TRUE(toasted());
    EXPECT_EQ(DiamondHelper::value(), c.price - 1);
    EXPECT_EQ(StaminaHelper::stamina(), stamina);
    EXPECT_EQ(rewardWindow(), nullptr);

    // Full stamina is no bar to buying.
    DiamondHelper::setValue(c.price, true);
    // A balance equal to the price is enough: 60 - 60 and 18 - 18 both leave 0. A strict "more
    // than" in the shop would fail here.
    ASSERT_TRUE(tap(shop, "OfferDiamond/ButtonDiamond"));
    EXPECT_EQ(DiamondHelper::value(), 0);
    EXPECT_EQ(StaminaHelper::stamina(), stamina + c.forDiamonds);
    ASSERT_NE(rewardWindow(), nullptr);
    // The whole list is compared, so a second item or a wrong amount fails as well as a missing
    // one.
    EXPECT_EQ(rewardWindow()->listReward, std::vector<PackageItem>{item(PackageRewardType::Stamina, c.forDiamonds)});
    // Calls the handler itself, so the result does not depend on whether a closing window still
    // accepts taps.
    shop->onClickButtonBuyWithDiamond();
    EXPECT_EQ(StaminaHelper::stamina(), stamina + c.forDiamonds) << "a second tap while closing pays nothing";
    // Lets the shop finish closing before the rewards are dismissed and a new shop is opened.
    seconds(0.6f);
    closeRewards();

    // The ad, paid here with a free-ad ticket.
    shop = open();
    // The single ticket is used up by the tap and goes from 1 to 0. The shop was opened afresh
    // just above because the earlier pointer belongs to the window that closed.
    FreeAdTicketHelper::setValue(1, true);
    ASSERT_TRUE(tap(shop, "OfferAd/ButtonAd"));
    // Both purchases add up: 15 + 5 = 20 above the start for the first case, 2 + 2 = 4 for the
    // second.
    EXPECT_EQ(StaminaHelper::stamina(), stamina + c.forDiamonds + c.forAd);
    EXPECT_EQ(FreeAdTicketHelper::value(), 0);
    seconds(0.6f);
    EXPECT_EQ(window<PopupStaminaShop>(), nullptr) << "the window closes after the ad's reward";
}

// The lambda turns the name field into the suffix, so a failure reads as .../PopupBuyHeart and not
// as .../1.
INSTANTIATE_TEST_SUITE_P(Prices, StaminaShopTest,
                         ::testing::Values(ShopCase{"PopupBuyStamina", 60, 15, 5}, ShopCase{"PopupBuyHeart", 18, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopsTest, TheCountdownShowsOnlyWhileStaminaIsShortAndRestartsAtEveryStaminaChange) {
    // Everything below rests on starting full: the hidden countdown now, and the shortage that
    // spending 5 creates.
    ASSERT_TRUE(StaminaHelper::isFullStamina());
    auto* shop = static_cast<PopupBuyStamina*>(global->showPopupBuyStamina());
    frames(2);
    EXPECT_FALSE(shop->nodeCountdown_Full->isPositive()) << "full: no countdown";
    EXPECT_EQ(shop->textAmountDiamond->text(), "x15");
    EXPECT_EQ(shop->textAmountFree->text(), "x5");

    // No frame runs between this call and the next check, so the window has to react to the
    // stamina change itself and not to its next update.
    ASSERT_TRUE(StaminaHelper::tryToConsume(5, false));
    EXPECT_TRUE(shop->nodeCountdown_Full->isPositive());
    const int64_t s = TimedRewardHelper::getRewardSnapshot(TimedRewardId::Stamina).secondsToNext;
    // Leaves room for the wait below: with more than 2 seconds to go, s - 2 is still positive and
    // no new point arrives in between.
    ASSERT_GT(s, 2);
    // Searches for the time within the label and not for an exact match, so wording around it may
    // change.
    EXPECT_NE(shop->textCountdownTime->text().find(TUtils::formatTimerMins(s)), std::string::npos)
        << shop->textCountdownTime->text();
    // Slightly over two seconds, so that two whole seconds have surely gone by. With s = 300 the
    // label has to show the time for 298.
    seconds(2.05f);
    EXPECT_NE(shop->textCountdownTime->text().find(TUtils::formatTimerMins(s - 2)), std::string::npos)
        << shop->textCountdownTime->text();

    // Coming back to the front reads the clock afresh.
    laterSeconds(s + 30);
    // The clock has just jumped 30 seconds past the moment the next point was due, so a countdown
    // that merely carried on from its old value would be wrong. The expected time is therefore
    // read from a new snapshot after focus returns.
    h.focus(false);
    h.focus(true);
    frames(1);
    const int64_t fresh = TimedRewardHelper::getRewardSnapshot(TimedRewardId::Stamina).secondsToNext;
    EXPECT_NE(shop->textCountdownTime->text().find(TUtils::formatTimerMins(fresh)), std::string::npos)
        << shop->textCountdownTime->text();

    // Only 5 were spent, so 30 is more than enough to be full again. Once more no frame runs
    // before the check.
    StaminaHelper::update(30);
    EXPECT_FALSE(shop->nodeCountdown_Full->isPositive()) << "the stamina event shows the full state again";
}

// ---- Free-ad tickets ----

TEST_F(ShopsTest, TheAdTaskCountsTheAdsOfTodayAndPaysOnceAfterTheThird) {
    // Created before any ad event is sent. The window is closed while the ads are counted below,
    // so the count cannot live in the window.
    engine::GameObject::create("FreeAdTicketMeta")->addComponent<FreeAdTicketMeta>();
    frames(1);
    global->showPopupFreeAdTicket();
    frames(2);
    PopupFreeAdTicket* tickets = window<PopupFreeAdTicket>();
    ASSERT_NE(tickets, nullptr);
    EXPECT_EQ(tickets->itemAd->textCondition->text(), "Ads watched 0/3");
    EXPECT_FALSE(tickets->itemAd->button->interactable());
    EXPECT_FALSE(tickets->alarmClaimAd->activeSelf());
    EXPECT_EQ(tickets->textRewardAmountAd->text(), "x2");
    tickets->Close();
    seconds(0.5f);

    // An ad counts when a rewarded one is hidden. The three events are sent with no ticket window
    // open, and the reopened one must show them.
    for (int i = 0; i < 3; ++i) AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Rewarded);
    global->showPopupFreeAdTicket();
    frames(2);
    tickets = window<PopupFreeAdTicket>();
    EXPECT_EQ(tickets->itemAd->textCondition->text(), "Ads watched 3/3");
    EXPECT_TRUE(tickets->alarmClaimAd->activeSelf());
    // Declared just before the tap, so that it counts the checks caused by the claim and not those
    // of opening the window.
    EventCounter<CheckNotificationEvent> checks;
    const int32_t before = FreeAdTicketHelper::value();
    ASSERT_TRUE(tap(tickets, "ItemAd/Button"));
    EXPECT_EQ(FreeAdTicketHelper::value(), before + 2);
    EXPECT_EQ(tickets->textAmount->text(), std::to_string(before + 2));
    EXPECT_EQ(checks.count, 1);
    EXPECT_FALSE(tickets->itemAd->button->interactable());
    EXPECT_FALSE(tickets->alarmClaimAd->activeSelf());
    // Goes round the button, which is already locked, to show that the handler refuses a second
    // claim by itself.
    tickets->onClickButtonClaimAd();
    EXPECT_EQ(FreeAdTicketHelper::value(), before + 2) << "once a day";
    closeRewards();
    // Reopening shows that the claim is remembered outside the window: the label still says 3/3
    // but the button stays locked.
    tickets->Close();
    seconds(0.5f);
    global->showPopupFreeAdTicket();
    frames(2);
    EXPECT_EQ(window<PopupFreeAdTicket>()->itemAd->textCondition->text(), "Ads watched 3/3");
    EXPECT_FALSE(window<PopupFreeAdTicket>()->itemAd->button->interactable());
}

TEST_F(ShopsTest, TheHalfHourTaskOpensAtThirtyMinutesPlayedToday) {
    DateTimeHelper::setLastOnlineDate(DateTimeHelper::getNowDateInt());
    struct Case {
        int32_t seconds;
        const char* condition;
        bool claimable;
    };
    // The two sides of the limit: 1799 / 60 is rounded down to 29 minutes, and 1800 is exactly 30,
    // which already counts.
    for (const Case c : {Case{1799, "Played 29/30 min", false}, Case{1800, "Played 30/30 min", true}}) {
        // Set before the window is shown, as the label is checked right after opening.
        DateTimeHelper::setOnlineTimeInDay(c.seconds);
        global->showPopupFreeAdTicket();
        frames(2);
        PopupFreeAdTicket* tickets = window<PopupFreeAdTicket>();
        ASSERT_NE(tickets, nullptr);
        EXPECT_EQ(tickets->item30Mins->textCondition->text(), c.condition);
        EXPECT_EQ(tickets->item30Mins->button->interactable(), c.claimable) << c.seconds;
        EXPECT_EQ(tickets->alarmClaim30Mins->activeSelf(), c.claimable);
        if (c.claimable) {
            const int32_t before = FreeAdTicketHelper::value();
            ASSERT_TRUE(tap(tickets, "Item30Mins/Button"));
            // A second claim straight after the first. The total must be 2 above the start, not 4.
            tickets->onClickButtonClaim30Mins();
            EXPECT_EQ(FreeAdTicketHelper::value(), before + 2) << "claimed once";
            closeRewards();
        }
        tickets->Close();
        seconds(0.5f);
    }
}

TEST_F(ShopsTest, APackCostsItsDiamondsAndTheWindowStaysForTheNext) {
    global->showPopupFreeAdTicket();
    frames(2);
    PopupFreeAdTicket* tickets = window<PopupFreeAdTicket>();
    // An assertion and not an expectation, because the loop below indexes the list up to 2.
    ASSERT_EQ(tickets->listItemPack.size(), 3u);
    const char* amounts[3] = {"x5", "x10", "x20"};
    const char* prices[3] = {"300", "500", "900"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tickets->listItemPack[i]->textAmount->text(), amounts[i]);
        EXPECT_EQ(tickets->listItemPack[i]->textPrice->text(), prices[i]);
    }
    // Packs are numbered from 0, so ItemPack2 is the third one, x20 for 900, and 899 is one
    // diamond short.
    DiamondHelper::setValue(899, true);
    const int32_t before = FreeAdTicketHelper::value();
    ASSERT_TRUE(tap(tickets, "ItemPack2/Button"));
    EXPECT_TRUE(toasted());
    EXPECT_EQ(FreeAdTicketHelper::value(), before);
    DiamondHelper::setValue(900, true);
    // Starts after the refused tap, so the one check counted belongs to the paid purchase.
    EventCounter<CheckNotificationEvent> checks;
    ASSERT_TRUE(tap(tickets, "ItemPack2/Button"));
    EXPECT_EQ(DiamondHelper::value(), 0);
    EXPECT_EQ(FreeAdTicketHelper::value(), before + 20);
    EXPECT_EQ(tickets->textAmount->text(), std::to_string(before + 20));
    EXPECT_EQ(checks.count, 1);
    EXPECT_FALSE(tickets->gameObject()->isDestroying());
    // Valid indices run from 0 to 2. These are the nearest ones outside on either side, and both
    // must be ignored without reading the list.
    tickets->onClickButtonBuyWithDiamond(3);  // no such pack
    tickets->onClickButtonBuyWithDiamond(-1);
    EXPECT_EQ(FreeAdTicketHelper::value(), before + 20);
}

TEST_F(ShopsTest, FreeDiamondsPayTwoHundredPerAdAndCloseTheWindow) {
    PopupFreeDiamond* free = PopupFreeDiamond::show();
    frames(2);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->textAmount->text(), "x200");
    const int32_t diamonds = DiamondHelper::value();
    ASSERT_TRUE(tap(free, "ButtonGet"));
    // The unpaid tap must also leave the window open, because the first round of the loop taps
    // this same window again.
    EXPECT_EQ(DiamondHelper::value(), diamonds) << "no ticket and no ad: nothing";
    // Round 1 uses the window that is already open. It closes once it has paid, so round 2 shows a
    // new one. The totals are 200 and then 400 above the start.
    for (int i = 1; i <= 2; ++i) {
        FreeAdTicketHelper::setValue(1, true);
        if (i == 2) {
            free = PopupFreeDiamond::show();
            frames(2);
        }
        ASSERT_TRUE(tap(free, "ButtonGet"));
        EXPECT_EQ(DiamondHelper::value(), diamonds + 200 * i);
        seconds(0.6f);
        EXPECT_EQ(window<PopupFreeDiamond>(), nullptr);
        closeRewards();
    }
}

// ---- Workshop ----

TEST_F(ShopsTest, TheUpgradeWindowSetsTheLevelAgainstTheNextOne) {
    struct Case {
        PackageRewardType line;
        int32_t level;
        // In both pairs the first entry is the current level and the second the next one.
        const char* cooldowns[2];
        const char* limits[2];
        int32_t price;
        const char* time;
        int32_t amount;
    };
    using R = PackageRewardType;
    // The rows fit simple steps per level. Cooldown is 470 minutes less 30 a level, held at 120:
    // level 13 would give 110. The limit is 1 + level / 2 in whole numbers, so 9 gives 5 and 10
    // gives 6. The price is 100 x (level + 1), and the time is 3 hours plus 8 for each level above
    // the first: 3 + 8 x 8 = 67.
    const Case cases[] = {
        {R::Gold, 1, {"470 min", "440 min"}, {"1", "2"}, 200, "03:00:00", 200},
        {R::Gold, 9, {"230 min", "200 min"}, {"5", "6"}, 1000, "67:00:00", 200},
        {R::Blueprint, 13, {"120 min", "120 min"}, {"7", "8"}, 1400, "99:00:00", 2},
    };
    for (const Case& c : cases) {
        // Below the lowest price in the table, so the price label is checked for a player who
        // cannot pay. The same 150 goes into the expected text.
        DiamondHelper::setValue(150, true);
        global->showPopupWorkshopUpgrade(c.line, WorkshopHelper::buildWorkshopInfo(c.line, c.level), [] {});
        frames(1);
        PopupWorkshopUpgrade* w = window<PopupWorkshopUpgrade>();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->textPrevLevel->text(), UiHelper::getFormattedLevel(c.level));
        EXPECT_EQ(w->textNextLevel->text(), UiHelper::getFormattedLevel(c.level + 1));
        EXPECT_EQ(w->textPrevCdTime->text(), c.cooldowns[0]) << c.level;
        EXPECT_EQ(w->textNextCdTime->text(), c.cooldowns[1]) << c.level;
        EXPECT_EQ(w->textPrevLimit->text(), c.limits[0]);
        EXPECT_EQ(w->textNextLimit->text(), c.limits[1]);
        EXPECT_EQ(w->textUpgradePrice->text(), UiHelper::getFormattedRelativePrice(150, c.price));
        EXPECT_EQ(w->textUpgradeTime->text(), c.time);
        auto* icon = w->iconRewardHolder->gameObject()->getComponentInChildren<ItemResource>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->textAmount->text(), std::to_string(c.amount)) << "the current level's batch";
        // Closed in each round, so that the next lookup finds the window of the next case.
        w->Close();
        seconds(0.5f);
    }
}

TEST_F(ShopsTest, TheUpgradeRunsItsActionOnlyAfterTheCloseAndNeverWhenUnpaid) {
    int runs = 0;
    const WorkshopInfo info = WorkshopHelper::buildWorkshopInfo(PackageRewardType::Gem, 1);
    // One short of the 200 that the upgrade from level 1 costs.
    DiamondHelper::setValue(199, true);
    global->showPopupWorkshopUpgrade(PackageRewardType::Gem, info, [&runs] { ++runs; });
    frames(1);
    PopupWorkshopUpgrade* w = window<PopupWorkshopUpgrade>();
    ASSERT_TRUE(tap(w, "ButtonUpgrade"));
    // Half a second is the time a close is given elsewhere here, so an action wrongly tied to a
    // close would have run by now.
    seconds(0.5f);
    EXPECT_TRUE(toasted());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(window<PopupWorkshopUpgrade>(), w) << "the window stays";

    DiamondHelper::setValue(200, true);
    ASSERT_TRUE(tap(w, "ButtonUpgrade"));
    // A second press while the window is closing. It must neither charge again nor run the action
    // twice, which the final count of 1 confirms.
    w->onClickButtonUpgrade();
    EXPECT_EQ(DiamondHelper::value(), 0);
    EXPECT_EQ(runs, 0) << "not before the close has finished";
    seconds(0.5f);
    EXPECT_EQ(runs, 1);
}

TEST_F(ShopsTest, TheAccelerationDialogShowsItsPriceAndItsRightButtonConfirms) {
    int confirmed = 0;
    const auto listener = global->showDialogConfirmAccelerateUpgrade(87);
    // Set after the dialog was shown, so the dialog must look up the action when the button is
    // pressed and not when it opens.
    listener->setActionOnRightButtonClick([&confirmed] { ++confirmed; });
    frames(1);
    auto* dialog = window<DialogConfirmAccelerateUpgrade>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textAmount->text(), "87");
    ASSERT_TRUE(tap(dialog, "ButtonRight"));
    seconds(0.5f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(window<DialogConfirmAccelerateUpgrade>(), nullptr);

    global->showPopupWorkshop();
    frames(2);
    PopupWorkshop* workshop = window<PopupWorkshop>();
    ASSERT_NE(workshop, nullptr);
    // As many entries as there are lines in the upgrade tests above: Gold, Blueprint and Gem.
    EXPECT_EQ(workshop->gameObject()->getComponentsInChildren<ItemWorkshop>().size(), 3u);
}

}  // namespace
