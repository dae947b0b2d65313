// The result windows of a night: the share shown, the rewards credited when the window opens and
// exactly once across a crash, the doubling by ad, confirm going home, and the win after a
// tower-defence run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Game/TowerDefense/TdController.h"
#include "Helper/DiamondHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/GameMode.h"
#include "Helper/GemHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/RewardJournal.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "NightWinSupport.h"
#include "Game/Night/Windows/PopupPlayerLose.h"
#include "Game/Night/Windows/PopupPlayerWin.h"
#include "Game/Night/Windows/PopupReaperLose.h"
#include "Game/Night/Windows/PopupReaperWin.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "game/night/RoomFixture.h"

namespace {

using namespace nightwin;
using Time = PopupPlayerLose::TimeSurvived;

// ---- the share of the night ------------------------------------------------------------------------

struct TimeCase {
    // Used as the test's name suffix, so it has to be unique in the list and made of letters and
    // digits.
    const char* name;
    // Chooses the function under test; the endless one takes no duration, so those cases leave it
    // at 0.
    bool endless;
    float elapsed;
    float duration;
    Time shown;
};

class TimeSurvivedTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeSurvivedTest, MinutesSecondsAndPercent) {
    const TimeCase& c = GetParam();
    const Time t = c.endless ? PopupPlayerLose::endlessTime(c.elapsed) : PopupPlayerLose::survivalTime(c.elapsed, c.duration);
    EXPECT_EQ(t.minutes, c.shown.minutes);
    EXPECT_EQ(t.seconds, c.shown.seconds);
    EXPECT_EQ(t.percent, c.shown.percent);
}

// Seconds are cut, not rounded: 5.9 s shows 5, and 599.5 s shows 9:59. The share is never expected
// below 1, even at 0 s or with a duration of 0. In survival 90 s of 600 is expected as 14 and the
// last half second as 98; in endless 450.9 s is expected as 50, measured against 900 s, and 1800 s
// as 99.
INSTANTIATE_TEST_SUITE_P(
    Losses, TimeSurvivedTest,
    ::testing::Values(TimeCase{"Survival90Of600", false, 90.f, 600.f, {1, 30, 14}},
                      TimeCase{"SurvivalFirstSixSeconds", false, 5.9f, 600.f, {0, 5, 1}},
                      TimeCase{"SurvivalAtOnce", false, 0.f, 600.f, {0, 0, 1}},
                      TimeCase{"SurvivalAlmostDawn", false, 599.5f, 600.f, {9, 59, 98}},
                      TimeCase{"SurvivalWithoutLength", false, 42.f, 0.f, {0, 42, 1}},
                      TimeCase{"EndlessThirtyMinutes", true, 1800.f, 0.f, {30, 0, 99}},
                      TimeCase{"EndlessFiveSeconds", true, 5.f, 0.f, {0, 5, 1}},
                      TimeCase{"EndlessHalfOf900", true, 450.9f, 0.f, {7, 30, 50}},
                      TimeCase{"EndlessJustBelowOnePercent", true, 8.f, 0.f, {0, 8, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- windows over a night underway -------------------------------------------------------------------

constexpr const char* REWARDS = R"([{"rewardType": "Gold", "amount": 800}, {"rewardType": "Gem", "amount": 7},
                                    {"rewardType": "Diamond", "amount": 40}])";

// Opens the result windows over a night set up by the room fixture. Opening a window already
// credits its rewards, so each test must read its balances and the night's clock before the call
// and compare afterwards.
class ResultTest : public roomtest::RoomFixture {
protected:
    void SetUp() override {
        // Kept before the stage is put in place, so that TearDown can set the same root again for
        // the tests that follow.
        gameRoot = engine::Resources::assetRoot();
        // A 600 s night with one monster late and three rewards, as map 1.
        useStage(h.dataDir(), gameRoot, stageJson({1}, 1, 600, REWARDS, 550));
        RoomFixture::SetUp();
        // Round starting balances: what a window credits is the gold above 1000 and the whole of
        // the diamonds. No ticket means that doubling fails until a test hands one out.
        GoldHelper::setValue(1000, true);
        DiamondHelper::setValue(0, true);
        FreeAdTicketHelper::setValue(0, true);
    }
    void TearDown() override { engine::Resources::setAssetRoot(gameRoot); }

    template <class W>
    W* openResult(Popup* opened) {
        auto* w = dynamic_cast<W*>(opened);
        frames(1);
        return w;
    }
    static size_t gems() { return GemHelper::listCurrentInventoryGem().size(); }
    // Puts the night's list through the package validation with the share completed so far and
    // returns the first gold amount, or 0 if there is none. Only gold is read, as the gems are
    // drawn by random grade and a second draw need not match the window's.
    int32_t earnedGold() const {
        const auto list = ProductPackageHelper::validateListPackageItem(night->getListResultReward(), night->getCompletePercent(),
                                                                       &StageHelper::randomGemGradeWeights());
        for (const PackageItem& item : list)
            if (item.rewardType == PackageRewardType::Gold) return item.amount;
        return 0;
    }

    fs::path gameRoot;
};

TEST_F(ResultTest, ALossShowsTheTimeAndShareAndCreditsTheEarnedShareAtOnce) {
    nightSeconds(90.f);
    // Time and gold are both taken before the window opens, since they depend on how far the
    // night's clock has run.
    const float elapsed = night->elapsedTime();
    const int32_t gold = earnedGold();
    ASSERT_GT(gold, 0);
    const size_t gemsBefore = gems();
    auto* w = openResult<PopupPlayerLose>(global->showPopupPlayerLose());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->textTime->text(), PopupPlayerLose::formatTime(PopupPlayerLose::survivalTime(elapsed, 600.f)));
    // Checks that the fixture's clock really stands at 90 s of 600, the first case of the table
    // above.
    EXPECT_EQ(PopupPlayerLose::survivalTime(elapsed, 600.f), (Time{1, 30, 14}));
    EXPECT_FALSE(w->groupEndlessWave->activeSelf());
    EXPECT_EQ(GoldHelper::value(), 1000 + gold) << "credited when the window opens";
    size_t gemEntries = 0;
    // Counts the gem entries by adding a bool for each item. The range test relies on the gem
    // grades lying side by side in the enum, from common to mythic.
    for (const PackageItem& item : w->listReward)
        gemEntries += item.rewardType >= PackageRewardType::GemCommon && item.rewardType <= PackageRewardType::GemMythic;
    EXPECT_GT(gemEntries, 0u) << "7 gems x 15 %: drawn into single gems";
    EXPECT_EQ(gems(), gemsBefore + gemEntries) << "each drawn gem is credited";
    // Gold and diamonds stay one entry each, while the gem reward becomes one entry per drawn gem.
    EXPECT_EQ(w->listReward.size(), 2 + gemEntries);
    // Nothing is left in the journal once the crediting is through, so the next start has nothing
    // to add.
    EXPECT_FALSE(RewardJournal::hasPending());
    EXPECT_FALSE(w->onBackPress());

    // Between the first entry at 0.2 s and the second at 0.4 s.
    seconds(0.25f);
    ASSERT_EQ(w->panelReward->listItemReward().size(), 1u) << "the first entry 0.2 s after the window opens";
    // Another 0.2 s for each entry, on top of the 0.25 s already waited, is enough for the whole
    // list.
    seconds(0.2f * float(w->listReward.size()));
    EXPECT_EQ(w->panelReward->listItemReward().size(), w->listReward.size());
}

TEST_F(ResultTest, DoublingRecreditsEverythingButTheGemsOnceAndConfirmGoesHome) {
    nightSeconds(90.f);
    auto* w = openResult<PopupPlayerLose>(global->showPopupPlayerLose());
    ASSERT_NE(w, nullptr);
    // The gem count after opening is the base here: the window has already credited its gems, and
    // doubling must not move it.
    const size_t gemsAfterOpen = gems();
    const int32_t goldAfterOpen = GoldHelper::value();
    const int32_t diamonds = DiamondHelper::value();
    ASSERT_GT(diamonds, 0);
    // The strip adds an entry every 0.2 s and doubles only what it already shows, so it gets time
    // to fill first.
    seconds(1.f);

    press(w, std::string(PopupResultNight::BUTTON_DOUBLE));  // no ad, no ticket: nothing
    EXPECT_EQ(GoldHelper::value(), goldAfterOpen);
    EXPECT_FALSE(w->isDoubled);

    FreeAdTicketHelper::setValue(2, true);
    ASSERT_TRUE(press(w, std::string(PopupResultNight::BUTTON_DOUBLE)));
    EXPECT_TRUE(w->isDoubled);
    // Only the part earned is doubled, not the starting 1000: a balance of 1100 after opening
    // would become 1200.
    EXPECT_EQ(GoldHelper::value(), 1000 + 2 * (goldAfterOpen - 1000));
    // Diamonds started at 0, so here the whole balance doubles.
    EXPECT_EQ(DiamondHelper::value(), 2 * diamonds);
    EXPECT_EQ(gems(), gemsAfterOpen) << "gems are not doubled";
    EXPECT_FALSE(press(w, std::string(PopupResultNight::BUTTON_DOUBLE))) << "doubling once";
    // Of two tickets one is gone: the refused second tap costs nothing.
    EXPECT_EQ(FreeAdTicketHelper::value(), 1);
    // The strip doubles its entries one after another, 0.15 s apart, so the amounts are read only
    // after a wait.
    seconds(0.5f);
    // The reward held by an item keeps its first amount; only the shown amount changes, and for a
    // gem not even that.
    for (const auto& item : w->panelReward->listItemReward())
        EXPECT_EQ(item->shownAmount(), item->isItemGem() ? item->reward.amount : 2 * item->reward.amount);

    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::SceneManager::registerScene(SceneHelper::SCENE_HOME, [] { engine::GameObject::create("HomeStandIn"); });
    }
    // Watches the window through its close, after which the plain pointer must not be used.
    const engine::Ref<PopupPlayerLose> window(w);
    ASSERT_TRUE(press(w, std::string(PopupResultNight::BUTTON_CONFIRM)));
    seconds(0.6f);
    EXPECT_FALSE(window) << "the window closed";
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneHelper::SCENE_HOME);
    EXPECT_EQ(GoldHelper::value(), 1000 + 2 * (goldAfterOpen - 1000)) << "nothing more on confirm";
}

TEST_F(ResultTest, ResultsAreCreditedExactlyOnceAcrossAKillAndARestart) {
    nightSeconds(30.f);
    auto* w = openResult<PopupPlayerLose>(global->showPopupPlayerLose());
    ASSERT_NE(w, nullptr);
    const int32_t gold = GoldHelper::value();
    const int32_t diamonds = DiamondHelper::value();
    ASSERT_GT(gold, 1000);
    // The balances in memory are read again by init after this, so the checks below see what had
    // reached the disk by the time the window opened.
    h.restart();  // as a kill -9 before confirm: only what was saved survives
    GoldHelper::init();
    DiamondHelper::init();
    // Comes after the balances are loaded, because the journal credits on top of them.
    RewardJournal::finishPending();  // what the start-up does
    EXPECT_EQ(GoldHelper::value(), gold) << "never lost";
    EXPECT_EQ(DiamondHelper::value(), diamonds) << "never twice";
    // A second start shows that the first one left nothing behind to be credited later.
    h.restart();
    GoldHelper::init();
    RewardJournal::finishPending();
    EXPECT_EQ(GoldHelper::value(), gold);
}

TEST_F(ResultTest, ACreditingCutOffMidwayIsFinishedOnceAtTheNextStart) {
    // The journal as a crash after the first of two entries leaves it.
    const std::vector<PackageItem> list{{PackageRewardType::Gold, 50}, {PackageRewardType::Diamond, 7}};
    engine::Prefs::setString(std::string(RewardJournal::KEY_LIST), nlohmann::json(list).dump());
    // One entry is marked as done, the 50 gold. The balance is set to 1050 to match, so only the 7
    // diamonds are still owed.
    engine::Prefs::setInt(std::string(RewardJournal::KEY_DONE), 1);
    GoldHelper::setValue(1050, false);
    // The restart keeps only what was saved, so the list, the count of entries done and the gold
    // must all be written before it.
    engine::Prefs::save();
    h.restart();
    GoldHelper::init();
    DiamondHelper::init();
    RewardJournal::finishPending();
    EXPECT_EQ(GoldHelper::value(), 1050) << "the first entry is not credited again";
    EXPECT_EQ(DiamondHelper::value(), 7);
    EXPECT_FALSE(RewardJournal::hasPending());
    // Finishing the journal must itself be saved: otherwise this start would credit the diamonds
    // again and show 14.
    h.restart();
    DiamondHelper::init();
    RewardJournal::finishPending();
    EXPECT_EQ(DiamondHelper::value(), 7);

    // Text that is not JSON must neither credit anything nor stay behind to be tried at each
    // start.
    engine::Prefs::setString(std::string(RewardJournal::KEY_LIST), "not a list");
    RewardJournal::finishPending();
    EXPECT_FALSE(RewardJournal::hasPending()) << "a journal that does not read is dropped";
    EXPECT_EQ(DiamondHelper::value(), 7);
}

TEST_F(ResultTest, AWinCreditsInFullMarksTheStageAndNamesHowItWasWon) {
    // Cleared first, so that the full share checked at the end can only come from the wins.
    StageHelper::setStageRetainedPercent(0, 0.f);
    nightSeconds(10.f);
    // Both reasons run over the same night; only the text of the window differs between them.
    for (const auto reason : {WinningReason::DefeatBosses, WinningReason::Timeup}) {
        auto* w = openResult<PopupPlayerWin>(global->showPopupPlayerWin(reason));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isNightResult());
        EXPECT_EQ(w->textWin->text(), LocalizationHelper::getLocalizedText(reason == WinningReason::DefeatBosses
                                                                               ? PopupPlayerWin::TERM_DEFEATED
                                                                               : PopupPlayerWin::TERM_EVADED));
        w->Close();
        // Lets the first window finish closing before the next one opens.
        seconds(0.5f);
    }
    EXPECT_FLOAT_EQ(StageHelper::getStageRetainedPercent(0, GameMode::Night), 1.f);
}

TEST_F(ResultTest, TheReaperWindowsCreditTheReaperList) {
    // The mode is set before the window opens, as opening is what credits the list.
    RunEntry::nightPlayMode = PlayMode::Reaper;
    const int32_t gold = GoldHelper::value();
    auto* w = openResult<PopupReaperLose>(global->showPopupReaperLose());
    ASSERT_NE(w, nullptr);
    // Index 1 is read below, so the size is asserted first. That entry is the gold one, the amount
    // by which the balance must have grown.
    ASSERT_EQ(w->listReward.size(), 2u);
    EXPECT_EQ(GoldHelper::value(), gold + w->listReward[1].amount);
    EXPECT_GT(w->listReward[1].amount, 0) << "at least the least share of 800 gold";
    // The play mode is static and would otherwise reach the tests that follow.
    RunEntry::nightPlayMode = PlayMode::Suvival;
}

TEST_F(ResultTest, AWinAfterATowerDefenceRunReadsNoNightAndNamesTheLevel) {
    auto* session = engine::GameObject::create("Session")->addComponent<SessionRecorder>();
    // The last game mode decides what the win window shows. It is set to tower defence although
    // the fixture has a night, so a window that still read the night would show and credit its
    // rewards.
    session->setLastGameMode(GameplayType::TowerDefense);
    TdController::gameplayMapId = 4;
    const int32_t gold = GoldHelper::value();
    auto* w = openResult<PopupPlayerWin>(global->showPopupPlayerWin(WinningReason::DefeatBosses));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isNightResult());
    EXPECT_TRUE(w->listReward.empty());
    EXPECT_EQ(GoldHelper::value(), gold) << "nothing of the night is credited";
    // The text has to contain the map id set above; the words around it are not compared.
    EXPECT_NE(w->textWin->text().find('4'), std::string::npos) << w->textWin->text();
    // With an empty list the double button takes no tap, while confirm still works.
    EXPECT_FALSE(press(w, std::string(PopupResultNight::BUTTON_DOUBLE))) << "nothing to double";
    EXPECT_TRUE(press(w, std::string(PopupResultNight::BUTTON_CONFIRM)));
    EXPECT_EQ(h.exceptions(), 0);
}

}  // namespace
