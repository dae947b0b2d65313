// The home screen's daily features: free diamonds through the rewarded-ad gate, the free-ad ticket
// tracker (ad count, red dot, online time at exit), the daily reward and wheel buttons.
#include <gtest/gtest.h>

#include "Helper/AnalyticsLog.h"
#include "Helper/DateTimeHelper.h"
#include "Helper/DiamondHelper.h"
#include "Helper/OnlineTimeHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Helper/WheelHelper.h"
#include "Kestrum/UI/UiResourceDiamond.h"
#include "Kestrum/UI/UiResourceFreeAdTicket.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Meta/DailyRewardMeta.h"
#include "Meta/FreeAdTicketMeta.h"
#include "Meta/GetFreeDiamondMeta.h"
#include "Meta/WheelMeta.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupWheel.h"
#include "Progress3TestSupport.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"

namespace {
using namespace p3test;
using T = TimedRewardId;
using Action = AdActionEvent::AdAction;

// Claims still open on a row, read afresh on each call, so a test can compare the count before and
// after an action.
int32_t available(T id) { return TimedRewardHelper::getRewardSnapshot(id).availableCount; }

// Builds the pieces of the home screen that a test needs, by hand and without the scene. The base
// class puts the clock at 12:00 on 10 March before each test, and the dates stored and expected
// below rest on that.
class DailyFeaturesTest : public Progress3Test {
protected:
    // Each call builds a new button with its own count label, owned by its game object. Let a
    // frame run before reading textCount, as the tests do; nothing here fills the label.
    GetFreeDiamondMeta* freeDiamondButton() {
        auto* go = engine::createUiObject("FreeDiamond");
        auto* meta = go->addComponent<GetFreeDiamondMeta>();
        auto* group = engine::createUiObject("GroupCount", go);
        meta->groupCount = group;
        meta->textCount = engine::createUiObject("TextCount", group)->addComponent<engine::Text>();
        return meta;
    }
    // The home scene's ticket tracker beside a live free-ad ticket counter with its red dot.
    void ticketTrackerWithCounter() {
        engine::GameObject::create("FreeAdTicketMeta")->addComponent<FreeAdTicketMeta>();
        auto* counterObject = engine::createUiObject("UiResourceFreeAdTicket");
        redDot = engine::createUiObject("RedNotice", counterObject);
        // The dot starts dark, so a lit dot later can only come from the code under test.
        redDot->setActive(false);
        counterObject->addComponent<UiResourceFreeAdTicket>()->redNotice = redDot.get();
    }
    // The date goes in with the seconds because stored seconds count only for the stored day: 5000
    // s under yesterday's date add nothing to today, as the exit test shows.
    void onlineToday(int32_t seconds) {
        DateTimeHelper::setLastOnlineDate(DateTimeHelper::getNowDateInt());
        DateTimeHelper::setOnlineTimeInDay(seconds);
    }

    ToastRecorder toasts;
    engine::Ref<engine::GameObject> redDot;
};

// Each claim gives 200 diamonds for one ticket, so five claims turn 10 tickets into 1000 diamonds
// and 5 tickets. The sixth tap has to stop at the day's limit, before the gate takes a ticket.
TEST_F(DailyFeaturesTest, FiveFreeDiamondClaimsGive1000AndTheSixthShowsTheToast) {
    GetFreeDiamondMeta* button = freeDiamondButton();
    frames(1);
    EXPECT_EQ(button->textCount->text(), "5");
    giveTickets(10);  // the gate pays with a ticket: the success runs at once

    for (int i = 0; i < 5; ++i) button->onClick();
    EXPECT_EQ(DiamondHelper::value(), 1000);
    EXPECT_EQ(FreeAdTicketHelper::value(), 5);
    EXPECT_EQ(available(T::FreeDiamond), 0);
    EXPECT_EQ(button->textCount->text(), "0");
    EXPECT_FALSE(button->groupCount->activeSelf());
    // Drops whatever was recorded during the five claims, so that the size check below counts the
    // sixth tap's toast alone.
    toasts.toasts.clear();

    button->onClick();
    // Fatal on failure, because the next lines index the first toast.
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_EQ(toasts.toasts[0].message, "No more free diamonds today!");
    EXPECT_FLOAT_EQ(toasts.toasts[0].lifeTime, 1.5f);
    EXPECT_EQ(DiamondHelper::value(), 1000);
    EXPECT_EQ(FreeAdTicketHelper::value(), 5);  // no ad asked for

    // The arguments are hour, minute, second, day: 00:00:01 on 11 March.
    at(0, 0, 1, 11);  // after midnight the day's five are back
    GetFreeDiamondMeta* tomorrow = freeDiamondButton();
    frames(1);
    EXPECT_EQ(tomorrow->textCount->text(), "5");
    EXPECT_TRUE(tomorrow->groupCount->activeSelf());
}

TEST_F(DailyFeaturesTest, TheClaimedDiamondsCountUpOnTheLiveCounter) {
    auto* counterObject = engine::createUiObject("UiResourceDiamond");
    auto* counter = counterObject->addComponent<UiResourceDiamond>();
    counter->textValue = engine::createUiObject("Text", counterObject)->addComponent<engine::Text>();
    // Gives the label its starting "0" before the claim, the value it must still show right after
    // the tap.
    counter->refresh();
    GetFreeDiamondMeta* button = freeDiamondButton();
    frames(1);
    EXPECT_EQ(counter->textValue->text(), "0");
    giveTickets(1);
    button->onClick();
    EXPECT_EQ(counter->textValue->text(), "0");  // the gain is shown as it arrives
    // Long enough for the count-up to finish, so the label has reached the full 200 of one claim.
    seconds(3.f);
    EXPECT_EQ(counter->textValue->text(), "200");
}

// The claim is counted and paid only in the gate's success path, so a failed ad must leave the
// diamonds, the row and the label as they were. The single toast is the gate's own.
TEST_F(DailyFeaturesTest, AnAdThatCannotPlayGrantsNothing) {
    GetFreeDiamondMeta* button = freeDiamondButton();
    frames(1);
    button->onClick();  // no ticket, ads on, no ad loaded: the gate's toast and no success
    EXPECT_EQ(DiamondHelper::value(), 0);
    EXPECT_EQ(available(T::FreeDiamond), 5);
    EXPECT_EQ(button->textCount->text(), "5");
    EXPECT_EQ(toasts.toasts.size(), 1u);
}

// The row opens with 4 steps and the tracker may take it down to 1 but not to 0. Only the pair
// Hide and Rewarded moves it.
TEST_F(DailyFeaturesTest, OnlyClosedRewardedAdsCountTowardTheAdTicket) {
    engine::GameObject::create("FreeAdTicketMeta")->addComponent<FreeAdTicketMeta>();
    frames(1);
    struct Case {
        Action action;
        AdFormat format;
        int32_t ticketAdAfter;
    };
    // The cases share one tracker and one row, so each expected value builds on the cases before
    // it: 4, 4, 4, 3, 2, 1, 1. Changing their order changes the numbers.
    const Case cases[] = {
        {Action::Show, AdFormat::Rewarded, 4},     // shown, not yet closed
        {Action::Hide, AdFormat::Interstitial, 4},
        {Action::Hide, AdFormat::Banner, 4},
        {Action::Hide, AdFormat::Rewarded, 3},     // a closed rewarded ad
        {Action::Hide, AdFormat::Rewarded, 2},
        {Action::Hide, AdFormat::Rewarded, 1},
        {Action::Hide, AdFormat::Rewarded, 1},     // the last step is the ticket window's to claim
    };
    for (const Case& c : cases) {
        AdActionEvent::trigger(c.action, c.format);
        EXPECT_EQ(available(T::TicketAd), c.ticketAdAfter) << static_cast<int>(c.action) << " " << enumName(c.format);
    }
}

// The same event takes the row from 4 to 3 in the test above; with the object inactive it must
// stay at 4.
TEST_F(DailyFeaturesTest, TheTrackerStopsCountingOnceDisabled) {
    auto* tracker = engine::GameObject::create("FreeAdTicketMeta")->addComponent<FreeAdTicketMeta>();
    frames(1);
    tracker->gameObject()->setActive(false);
    AdActionEvent::trigger(Action::Hide, AdFormat::Rewarded);
    EXPECT_EQ(available(T::TicketAd), 4);
}

// Asks the rule directly, with no tracker or counter in the scene. The dot is due when the
// half-hour ticket is unclaimed and the day's online time is above 1800 s, or when the ad or gem
// ticket is down to its last step.
TEST_F(DailyFeaturesTest, RedNoticeRules) {
    // Right after boot this run has been online 0 s, so the stored time of today is the whole count.
    struct Case {
        const char* what;
        int32_t onlineToday;
        int32_t claimTicket30, claimTicketAd, claimTicketBuyGem;
        bool notice;
    };
    // The ad row has 4 steps, so 3 claims leave the one that is due and 4 leave none. The 5000 s
    // case shows that a claimed half-hour ticket stays quiet however long the player is online.
    const Case cases[] = {
        {"nothing due", 600, 0, 0, 0, false},
        {"online exactly 1800", 1800, 0, 0, 0, false},
        {"online 1801", 1801, 0, 0, 0, true},
        {"online long ago claimed", 5000, 1, 0, 0, false},
        {"ad ticket at one step", 0, 0, 3, 0, true},
        {"ad ticket used up", 0, 0, 4, 0, false},
        {"gem ticket at one step", 0, 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        h.restart();
        at(12);
        onlineToday(c.onlineToday);
        // A zero in the table means the row is left untouched, so no call is made for it.
        if (c.claimTicket30) TimedRewardHelper::countToNextReward(T::Ticket30Mins, c.claimTicket30);
        if (c.claimTicketAd) TimedRewardHelper::countToNextReward(T::TicketAd, c.claimTicketAd);
        if (c.claimTicketBuyGem) TimedRewardHelper::countToNextReward(T::TicketBuyGem, c.claimTicketBuyGem);
        EXPECT_EQ(FreeAdTicketMeta::shouldShowRedNotice(), c.notice) << c.what;
    }
}

TEST_F(DailyFeaturesTest, RedNoticeOfTheLiveCounterTurnsOnAbove1800Seconds) {
    // Stored before the tracker exists, so its first check already sees 1798 s.
    onlineToday(1798);
    ticketTrackerWithCounter();
    frames(1);
    EXPECT_FALSE(redDot->activeSelf());
    seconds(3.5f);  // the checks at 0 s and 2 s see 1798 and exactly 1800: not yet
    EXPECT_FALSE(redDot->activeSelf());
    seconds(2.f);  // the check at 4 s sees 1802
    EXPECT_TRUE(redDot->activeSelf());

    TimedRewardHelper::countToNextReward(T::Ticket30Mins, 1);  // the half-hour ticket claimed
    // About 5.5 s have passed by now, so these 2 s take in the check at 6 s, which sees the claim
    // and turns the dot off.
    seconds(2.f);
    EXPECT_FALSE(redDot->activeSelf());
}

TEST_F(DailyFeaturesTest, TodaysOnlineTimeIsOnDiskAfterANormalExit) {
    auto tracker = [] { engine::GameObject::create("FreeAdTicketMeta")->addComponent<FreeAdTicketMeta>(); };
    // The restarts below begin with an empty scene, so the tracker is made again at each boot; the
    // direct call that follows serves the first run.
    h.onBoot = tracker;
    tracker();
    // Yesterday's 5000 s must be dropped, not added: the exit stores 120, not 5120. The half
    // second in each wait keeps the whole-second count away from its edge.
    DateTimeHelper::setLastOnlineDate(20260309);  // yesterday
    DateTimeHelper::setOnlineTimeInDay(5000);
    seconds(120.5f);
    h.quitAndRestart();
    EXPECT_EQ(engine::Prefs::getInt(std::string(HelperText::KEY_LAST_ONLINE_DATE)), 20260310);
    EXPECT_EQ(OnlineTimeHelper::getPrevOnlineTimeInDay(), 120);

    seconds(60.5f);  // a second run the same day adds its own time
    h.quitAndRestart();
    EXPECT_EQ(OnlineTimeHelper::getPrevOnlineTimeInDay(), 180);

    h.restart();  // a crash records nothing
    seconds(30.5f);
    h.restart();
    EXPECT_EQ(OnlineTimeHelper::getPrevOnlineTimeInDay(), 180);

    // The clock reads 00:00:40 on 11 March, so the 3600 s of this run are cut to the 40 s that
    // have passed since midnight, and the 180 s of the day before are not carried over.
    at(0, 0, 40, 11);  // just after midnight, after an hour of play: only the part of the new day counts
    seconds(3600.5f);
    h.quitAndRestart();
    EXPECT_EQ(OnlineTimeHelper::getLastOnlineDate(), 20260311);
    EXPECT_EQ(OnlineTimeHelper::getPrevOnlineTimeInDay(), 40);

    // 9 March lies before the stored 11 March, so both the stored date and its 40 s must stay.
    at(12, 0, 0, 9);  // the clock was set back: nothing is stored
    seconds(10.5f);
    h.quitAndRestart();
    EXPECT_EQ(OnlineTimeHelper::getLastOnlineDate(), 20260311);
    EXPECT_EQ(OnlineTimeHelper::getPrevOnlineTimeInDay(), 40);
}

// Today's total is the stored time plus this run: 600 + 120 = 720. The signed day is written
// through one helper and read through the other, which shows that both use the same stored value.
TEST_F(DailyFeaturesTest, OnlineTimeReadsTheDateHelpersValues) {
    at(10);
    onlineToday(600);
    seconds(120.5f);
    EXPECT_EQ(OnlineTimeHelper::getNowOnlineTimeInDay(), 720);
    EXPECT_EQ(OnlineTimeHelper::getOnlineTimeOfThisRun(), 120);
    OnlineTimeHelper::setSignedDay(3);
    EXPECT_EQ(DateTimeHelper::getSignedDay(), 3);
    EXPECT_EQ(OnlineTimeHelper::getNowDate(), 20260310);
}

TEST_F(DailyFeaturesTest, DailyRewardButtonShowsItsDotUntilTodaysRewardIsClaimed) {
    WindowLog windows;
    auto* meta = engine::GameObject::create("DailyReward")->addComponent<DailyRewardMeta>();
    EXPECT_TRUE(meta->isNotificationEnabled());
    EXPECT_TRUE(meta->hasNotification());
    meta->onClick();
    // The window is looked up live and answered through its own button, so the claim runs the way
    // a player's tap would.
    auto* window = WindowLog::newest<PopupDailyReward>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(WindowLog::tap(window, "ButtonGet"));
    EXPECT_FALSE(meta->hasNotification());
    // One second into the next day a new reward is due, and the same button object must report it
    // without being rebuilt.
    at(0, 0, 1, 11);
    EXPECT_TRUE(meta->hasNotification());
}

TEST_F(DailyFeaturesTest, WheelButtonOpensTheWheelAndReportsTheClick) {
    WindowLog windows;
    // Without this, a click row left by earlier code could satisfy the search below.
    AnalyticsLog::clearRecent();
    engine::GameObject::create("Wheel")->addComponent<WheelMeta>()->onClick();
    EXPECT_TRUE(CanvasGlobal::instance()->isAlreadyShown<PopupWheel>());
    bool reported = false;
    // Looks for one matching row among all the records, so other reports made while the window
    // opens do no harm.
    for (const auto& r : AnalyticsLog::recent())
        if (r.kind == AnalyticsLog::Record::Kind::Row && r.values == std::vector<std::string>{"click_button", "Wheel"}) reported = true;
    EXPECT_TRUE(reported);
}

TEST_F(DailyFeaturesTest, WheelPrizesInSlotOrder) {
    // The comparison covers order as well as content: a prize's place in the list is its slot, so
    // swapping two entries fails even though the prizes are the same.
    const std::vector<Currency> expected{
        Currency::stamina(10), Currency::stamina(5),    Currency::gold(200), Currency::gold(500),
        Currency::diamond(20), Currency::magicBook(50), Currency::gem(1),    Currency::blueprint(2),
    };
    EXPECT_EQ(WheelHelper::listPrize(), expected);
}

TEST_F(DailyFeaturesTest, TappingTheButtonAgainKeepsOneDailyRewardWindow) {
    WindowLog windows;
    auto* meta = engine::GameObject::create("DailyReward")->addComponent<DailyRewardMeta>();
    meta->onClick();
    meta->onClick();  // while it is open: the same window, not a second one
    EXPECT_EQ(WindowLog::live<PopupDailyReward>().size(), 1u);
    // Both taps reach the canvas as requests, so the log holds two while only one window lives.
    // The pointer check proves that the second request was answered with the first window.
    EXPECT_EQ(windows.count("PopupDailyReward"), 2);
    EXPECT_EQ(windows.requests[0].window.get(), windows.requests[1].window.get());
}

}  // namespace
