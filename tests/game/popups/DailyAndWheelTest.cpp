// The daily reward calendar (its looks, the claims, the hero of day 7) and the lucky wheel (the
// spin, when its prize is credited and shown, the ticks, the daily limit).
#include <gtest/gtest.h>

#include "Helper/DiamondHelper.h"
#include "Helper/GemDatabase.h"
#include "Helper/GemHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/HeroHelper.h"
#include "Helper/OnlineTimeHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "PopupsTestSupport.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupWheel.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Random.h"

namespace {

using namespace popuptest;

// ---- Daily reward ----

class DailyTest : public PopupsTest {
protected:
    PopupDailyReward* open() {
        global->showPopupDailyReward();
        frames(1);
        return window<PopupDailyReward>();
    }
    // Only closes: the reward windows first, then the calendar if one is open. The next call of
    // open makes the new window, after the half second has let this one go.
    void reopen() {
        closeRewards();
        if (PopupDailyReward* w = window<PopupDailyReward>()) w->Close();
        seconds(0.5f);
    }
    // "R" ready, "C" claimed, "N" still to come.
    static std::string looks(const PopupDailyReward* w) {
        std::string out;
        for (const auto& cell : w->listItemDailyReward) {
            // The first image in the list stands for the whole cell.
            const engine::Image* image = cell->listGrayscale.front().get();
            // The marker is tested before the tint, so a cell ready to claim reads as R whatever
            // its colour.
            if (cell->markerReadyClaim->activeSelf()) {
                out += "R";
            } else if (image->greyscale()) {
                out += "C";
            } else {
                // Any colour other than the half grey gives a question mark, so an unexpected look
                // fails the comparison and can be seen in its message.
                out += image->color() == engine::Color(0.5f, 0.5f, 0.5f, 1.f) ? "N" : "?";
            }
        }
        return out;
    }
    // Uses up today's claim without the window, so the number of signed days stays as the test set
    // it.
    static void useTodaysClaim() { TimedRewardHelper::countToNextReward(TimedRewardId::DailyReward, 1); }
};

TEST_F(DailyTest, TheCalendarLooksFollowTheClaimsSoFarAndWhetherOneIsLeftToday) {
    struct Case {
        int32_t signedDays;
        bool claimLeft;
        const char* looks;
    };
    // The looks depend on the signed days within the week and on whether a claim is left. 13 days
    // are one full week and six, so six cells are claimed and the seventh is ready; with 3 days
    // and no claim left, the fourth cell is not marked.
    const Case cases[] = {
        {0, true, "RNNNNNN"}, {3, true, "CCCRNNN"}, {3, false, "CCCNNNN"},
        {7, false, "NNNNNNN"},  // a week done, nothing left today: the next week waits
        {7, true, "RNNNNNN"},   {13, true, "CCCCCCR"},
    };
    int day = 10;
    for (const Case& c : cases) {
        OnlineTimeHelper::setSignedDay(c.signedDays);
        // The day goes up before it is used, so the cases run on the 11th and the days after it,
        // each with its own claim.
        at(12, 0, 0, ++day);  // a new day: a fresh claim
        if (!c.claimLeft) useTodaysClaim();
        PopupDailyReward* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(looks(w), c.looks) << c.signedDays << " " << c.claimLeft;
        EXPECT_EQ(w->buttonGet->activeSelf(), c.claimLeft);
        EXPECT_EQ(w->buttonAdx3->activeSelf(), c.claimLeft);
        // The waiting text takes the place of the two buttons: it shows exactly when they do not.
        EXPECT_EQ(w->textComebackTmr->activeSelf(), !c.claimLeft);
        EXPECT_EQ(w->listItemDailyReward[0]->textAmount->text(), "x20");
        // Day 7 gives the hero while it is not owned, and says so.
        EXPECT_EQ(w->listItemDailyReward[6]->textAmount->text(), HeroHelper::isOwned(PopupDailyReward::HERO_ID)
                                                                     ? std::string("x50")
                                                                     : HeroHelper::getCharacterName(PopupDailyReward::HERO_ID));
        reopen();
    }
}

TEST_F(DailyTest, DayOneGivesTwentyDiamondsOrSixtyWithTheAdAndOnlyOnceADay) {
    const int32_t diamonds = DiamondHelper::value();
    PopupDailyReward* w = open();
    ASSERT_TRUE(tap(w, "ButtonGet"));
    EXPECT_EQ(DiamondHelper::value(), diamonds + 20);
    EXPECT_EQ(OnlineTimeHelper::getSignedDay(), 1);
    EXPECT_EQ(looks(w), "CNNNNNN");
    EXPECT_FALSE(w->buttonGet->activeSelf());
    EXPECT_TRUE(w->textComebackTmr->activeSelf());
    // Calls the handler directly, as the button is hidden by now; the handler must refuse a second
    // claim by itself.
    w->onClickButtonGet();
    EXPECT_EQ(DiamondHelper::value(), diamonds + 20) << "one claim a day";
    reopen();

    at(12, 0, 0, 11);
    // The ticket stands in for watching the ad, which triples the 20 diamonds to 60.
    FreeAdTicketHelper::setValue(1, true);
    w = open();
    EXPECT_EQ(looks(w), "CRNNNNN");
    ASSERT_TRUE(tap(w, "ButtonAdx3"));
    EXPECT_EQ(DiamondHelper::value(), diamonds + 20 + 60);
    EXPECT_EQ(OnlineTimeHelper::getSignedDay(), 2);
}

TEST_F(DailyTest, DaySevenGivesHeroOneWhileItIsNotOwnedAndFiftyDiamondsOnceItIs) {
    ASSERT_FALSE(HeroHelper::isOwned(PopupDailyReward::HERO_ID));
    // Six days are signed, so the next claim is day 7.
    OnlineTimeHelper::setSignedDay(6);
    PopupDailyReward* w = open();
    // The node has two sides: the diamonds when positive, the hero when not.
    EXPECT_FALSE(w->listItemDailyReward[6]->nodeDiamondCharacter->isPositive()) << "the hero picture";
    // Starts counting just before the claim. Getting the hero and selecting it must together raise
    // one event.
    EventCounter<OnHeroChangedEvent> heroes;
    const int32_t diamonds = DiamondHelper::value();
    // The ad button is used on purpose: its factor of three has no effect on a hero.
    FreeAdTicketHelper::setValue(1, true);
    ASSERT_TRUE(tap(w, "ButtonAdx3"));
    EXPECT_TRUE(HeroHelper::isOwned(PopupDailyReward::HERO_ID));
    EXPECT_EQ(HeroHelper::currentPlayerId(), PopupDailyReward::HERO_ID);
    EXPECT_EQ(heroes.count, 1);
    EXPECT_EQ(DiamondHelper::value(), diamonds) << "the hero, no diamonds";
    EXPECT_EQ(rewardWindow(), nullptr);
    reopen();

    // The next week's day 7, the hero owned.
    OnlineTimeHelper::setSignedDay(13);
    // A new day for a fresh claim. The 13 signed days put it on day 7 of the second week, where
    // the owned hero is replaced by 50 diamonds, or 150 with the ad.
    at(12, 0, 0, 11);
    w = open();
    EXPECT_TRUE(w->listItemDailyReward[6]->nodeDiamondCharacter->isPositive());
    FreeAdTicketHelper::setValue(1, true);
    ASSERT_TRUE(tap(w, "ButtonAdx3"));
    EXPECT_EQ(DiamondHelper::value(), diamonds + 150);
}

// ---- Lucky wheel ----

class WheelTest : public PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        // A small gem database of its own, with one gem and an entry for each of the grades 1 to
        // 7, so that a gem prize of any of them finds its data.
        auto gems = std::make_shared<GemDatabase>();
        GemAsset attack;
        attack.gemId.effect = GemEffect::AttackBoost;
        attack.baseValue = 10;
        gems->listGem = {attack};
        for (int g = 1; g <= 7; ++g) {
            GemGradeInfo info;
            info.grade = static_cast<GemGrade>(g);
            info.icon = "Icons/Gem/" + enumName(info.grade);
            gems->listGemGradeInfo.push_back(info);
        }
        GemDatabase::setInstance(gems);
    }
    PopupWheel* open() {
        global->showPopupWheel();
        frames(1);
        return window<PopupWheel>();
    }
    // Seeds the generator so that the next spin turns k cells past its five turns.
    static void nextSpinSteps(int k) {
        // Tries seeds until the first draw from 0 to 7 gives k, then sets that seed again because
        // the trial used up the draw. This holds only if the spin's own draw is the next one made,
        // so call it right before the spin.
        for (uint64_t seed = 1; seed < 10000; ++seed) {
            engine::Random::seed(seed);
            if (engine::Random::range(0, 8) == k) {
                engine::Random::seed(seed);
                return;
            }
        }
        FAIL() << "no seed gives " << k;
    }
    static void spinWithTicket(PopupWheel* w) {
        // Sets the tickets to one rather than adding one, so the spin leaves none over.
        FreeAdTicketHelper::setValue(1, true);
        ASSERT_TRUE(tap(w, "ButtonSpinAd"));
    }
};

TEST_F(WheelTest, FromZeroThreeCellsPastFiveTurnsCreditsSlotThreeAtOnceAndShowsItWhenTheWheelStops) {
    PopupWheel* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->listRouletteItem.size(), 8u);
    EXPECT_EQ(w->textRemainingSpins->text(), "Spins 0/20");
    EXPECT_EQ(w->listRouletteItem[3]->reward, Currency::gold(500));
    seconds(1.f);
    EXPECT_FLOAT_EQ(w->listRouletteItem[0]->canvasGroup->alpha(), 1.f) << "the cells have faded in";

    auto* audio = engine::Audio::recorder();
    ASSERT_NE(audio, nullptr) << "a headless run records its sounds";
    ASSERT_TRUE(w->clipRouletteSnap) << "the wheel has its tick";
    // The recorder keeps earlier sounds as well, so ticks are counted as a difference from here.
    const size_t ticksBefore = audio->plays("wheelTick").size();
    const int32_t gold = GoldHelper::value();
    nextSpinSteps(3);
    spinWithTicket(w);
    EXPECT_EQ(w->lastStepCount(), 3);
    EXPECT_EQ(w->lastPrizeIndex(), 3);
    // Five turns of eight cells and three more are 43 cells; 6.45 s for them is 0.15 s a cell.
    EXPECT_FLOAT_EQ(w->lastDuration(), 6.45f);
    EXPECT_EQ(GoldHelper::value(), gold + 500) << "credited when the spin starts";
    EXPECT_EQ(w->textRemainingSpins->text(), "Spins 0/20") << "the count follows at the stop";

    // A ticket is at hand, so what stops this second call is the running spin and not a lack of
    // payment.
    FreeAdTicketHelper::setValue(1, true);
    w->onClickButtonWatchAdForSpin();
    EXPECT_EQ(FreeAdTicketHelper::value(), 1) << "a tap while spinning does nothing";

    // The wheel stops at 6.45 s: 6.3 s is just before that, and the next wait carries on to 6.6 s.
    seconds(6.3f);
    EXPECT_EQ(rewardWindow(), nullptr) << "not shown before the stop";
    EXPECT_TRUE(w->isSpinning);
    seconds(0.3f);
    ASSERT_NE(rewardWindow(), nullptr);
    EXPECT_EQ(rewardWindow()->listReward, std::vector<PackageItem>{item(PackageRewardType::Gold, 500)});
    EXPECT_EQ(GoldHelper::value(), gold + 500) << "shown without a second credit";
    EXPECT_FALSE(w->isSpinning);
    // 43 cells of 45 degrees each: five full turns and 135 degrees.
    EXPECT_FLOAT_EQ(w->rouletteContent->localRotationZ(), 1935.f);
    // However far the wheel turned, every slot reads upright: its amount right under its icon.
    for (const auto& cell : w->listRouletteItem) {
        const engine::Transform* icon = cell->transform()->find("Icon");
        const engine::Transform* amount = cell->transform()->find("TextAmount");
        ASSERT_TRUE(icon && amount);
        EXPECT_NEAR(icon->position().x, amount->position().x, 1e-3f) << cell->name();
        EXPECT_GT(icon->position().y, amount->position().y) << cell->name();
    }
    EXPECT_EQ(w->textRemainingSpins->text(), "Spins 1/20");
    EXPECT_EQ(audio->plays("wheelTick").size() - ticksBefore, 43u) << "one tick per cell";
    closeRewards();

    // The next spin starts where this one stopped: three cells on, then k more.
    nextSpinSteps(2);
    spinWithTicket(w);
    // From slot 3, two cells past the full turns end on slot 5.
    EXPECT_EQ(w->lastPrizeIndex(), 5);
}

TEST_F(WheelTest, AGemPrizeShowsExactlyTheGemsThatWereCredited) {
    PopupWheel* w = open();
    const std::vector<int32_t> before = GemHelper::listCurrentInventoryGem();
    // Slot 6 holds the gem prize, and the wheel starts from slot 0.
    nextSpinSteps(6);
    spinWithTicket(w);
    ASSERT_EQ(w->lastPrizeIndex(), 6);
    const std::vector<int32_t> after = GemHelper::listCurrentInventoryGem();
    ASSERT_EQ(after.size(), before.size() + 1) << "one gem, credited at the start";
    // The time of a spin depends on how many cells it passes, so the wait is taken from the
    // window.
    seconds(w->lastDuration() + 0.2f);
    ASSERT_NE(rewardWindow(), nullptr);
    const std::vector<PackageItem>& shown = rewardWindow()->listReward;
    ASSERT_EQ(shown.size(), 1u);
    // The gem on show must be one the user now has, and not a second draw made for the display.
    EXPECT_NE(std::find(after.begin(), after.end(), shown[0].itemId), after.end());
    EXPECT_EQ(GemHelper::listCurrentInventoryGem().size(), after.size()) << "showing credits nothing more";
}

TEST_F(WheelTest, WithNoSpinLeftTheAdButtonIsDisabled) {
    // Nineteen of the day's twenty spins are used up, which leaves one.
    TimedRewardHelper::countToNextReward(TimedRewardId::RouletteAd, 19);
    PopupWheel* w = open();
    EXPECT_EQ(w->textRemainingSpins->text(), "Spins 19/20");
    EXPECT_TRUE(w->buttonSpinAd->interactable());
    // No cells past the five turns makes 40 cells, or 6 s, so the wait of 6.2 s ends after the
    // stop.
    nextSpinSteps(0);
    spinWithTicket(w);
    seconds(6.2f);
    EXPECT_EQ(w->textRemainingSpins->text(), "Spins 20/20");
    EXPECT_FALSE(w->buttonSpinAd->interactable());
    FreeAdTicketHelper::setValue(1, true);
    // Goes past the disabled button to the handler, which has to refuse by itself and leave the
    // ticket alone.
    w->onClickButtonWatchAdForSpin();
    EXPECT_EQ(FreeAdTicketHelper::value(), 1) << "no spin left: no ad, no spin";
    EXPECT_FALSE(w->isSpinning);
}

}  // namespace
