// The reaper night's preparation windows: the monster choice (remembered at once, started for soul
// stones or an ad), the ready window (the user's monster and nine hunted survivors, a count of 4 or
// 5 seconds), and the second way in (three pieces or one of ten ad starts a day), which sets the
// reaper mode and its map itself whatever the last night left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Helper/BossHelper.h"
#include "Helper/BossPieceHelper.h"
#include "Helper/FreeAdTicketHelper.h"
#include "Helper/SoulStoneHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Game/Night/Windows/PopupPickSoulReaper.h"
#include "Game/Night/Windows/PopupReadyReaper.h"
#include "Game/Night/Windows/PopupStartReaperGame.h"
#include "game/nightwin/NightWinSupport.h"

namespace {

// Incremented by the loader that SetUp registers. At namespace scope the loader can reach it
// without capturing the fixture.
int nightScenesLoaded = 0;

// Gives the tests a night state that differs from what a reaper start must write, so an assertion
// cannot pass on leftovers: the mode is Suvival rather than Reaper, the map 4 rather than 1, and
// the main player 5 rather than the monster ids 1 and 3 checked below.
class ReaperWindowsTest : public nightwin::NightWindowsTest {
protected:
    void SetUp() override {
        NightWindowsTest::SetUp();
        // A stand-in night: only its loading is watched here.
        engine::SceneManager::registerScene(SceneHelper::SCENE_GAME_NIGHT, [] {
            ++nightScenesLoaded;
            engine::GameObject::create("NightStandIn");
        });
        // The counter outlives a single test, so it is cleared for each one.
        nightScenesLoaded = 0;
        // What a survival night on map 4 left behind.
        RunEntry::nightPlayMode = PlayMode::Suvival;
        RunEntry::nightMapId = 4;
        RunEntry::nightMainPlayerId = 5;
    }
    // A window just opened, after its first frame.
    template <class W>
    W* settled(Popup* opened) {
        frames(1);
        return dynamic_cast<W*>(opened);
    }
};

TEST_F(ReaperWindowsTest, ThePickSelectsTheLastMonsterRemembersANewChoiceAtOnceAndStartsForItsSoulStones) {
    // The monsters are expected in id order from 1, so id 2 sits at index 1 and the third entry is
    // id 3.
    BossHelper::setCurrentBossId(2);
    auto* pick = settled<PopupPickSoulReaper>(global->showPopupPickSoulReaper());
    ASSERT_NE(pick, nullptr);
    ASSERT_EQ(pick->listItemPick.size(), 3u);
    ASSERT_TRUE(pick->itemSelected);
    EXPECT_EQ(pick->itemSelected->reaperAsset.id, 2);
    EXPECT_TRUE(pick->itemSelected->frameSelected->activeSelf());

    // A borrowed pointer: the item belongs to the pick's list, so its cost is read only before the
    // start that closes the pick.
    ILvPickReaper* third = pick->listItemPick[2].get();
    pick->onClickItemSoulReaper(third);
    EXPECT_EQ(BossHelper::currentBossId(), 3) << "remembered even without a start";
    EXPECT_FALSE(pick->listItemPick[1]->frameSelected->activeSelf());
    EXPECT_EQ(pick->textPrice->text(), std::to_string(third->reaperAsset.roleplayCost));

    // Short of soul stones: nothing starts and the pick stays.
    ASSERT_GT(third->reaperAsset.roleplayCost, 0);
    // One stone below the price is the closest refusal. The assertion above keeps this amount from
    // going negative.
    SoulStoneHelper::setValue(third->reaperAsset.roleplayCost - 1, true);
    pick->onClickButtonPlaySoulStone();
    seconds(0.5f);
    EXPECT_EQ(nightwin::liveWindow<PopupReadyReaper>(), nullptr);
    EXPECT_EQ(nightwin::liveWindow<PopupPickSoulReaper>(), pick);
    EXPECT_EQ(RunEntry::nightPlayMode, PlayMode::Suvival);

    // The surplus of 4 shows that exactly the price is taken: at a price of 10, 14 stones would
    // become 4.
    SoulStoneHelper::setValue(third->reaperAsset.roleplayCost + 4, true);
    pick->onClickButtonPlaySoulStone();
    seconds(0.5f);
    EXPECT_EQ(SoulStoneHelper::value(), 4);
    EXPECT_EQ(RunEntry::nightPlayMode, PlayMode::Reaper);
    EXPECT_EQ(RunEntry::nightMapId, 1);
    EXPECT_NE(nightwin::liveWindow<PopupReadyReaper>(), nullptr);
    EXPECT_EQ(nightwin::liveWindow<PopupPickSoulReaper>(), nullptr);
}

TEST_F(ReaperWindowsTest, ThePickStartsByAnAdOnlyWhenTheAdIsWatched) {
    FreeAdTicketHelper::setValue(0, true);
    // With no stones either, a start cannot have been paid for in the other way.
    SoulStoneHelper::setValue(0, true);
    auto* pick = settled<PopupPickSoulReaper>(global->showPopupPickSoulReaper());
    ASSERT_NE(pick, nullptr);
    pick->onClickButtonPlayAd();
    seconds(0.5f);
    // Without a ticket the ad may or may not play here, and both outcomes are accepted. If the
    // ready window is not up, the mode must be untouched, and one ticket must then make the second
    // try succeed.
    if (nightwin::liveWindow<PopupReadyReaper>() == nullptr) {
        EXPECT_EQ(RunEntry::nightPlayMode, PlayMode::Suvival) << "no ad, no start";
        FreeAdTicketHelper::setValue(1, true);
        pick->onClickButtonPlayAd();
        seconds(0.5f);
    }
    EXPECT_NE(nightwin::liveWindow<PopupReadyReaper>(), nullptr);
    EXPECT_EQ(RunEntry::nightPlayMode, PlayMode::Reaper);
    EXPECT_EQ(RunEntry::nightMapId, 1);
}

TEST_F(ReaperWindowsTest, TheReadyWindowShowsTheMonsterAndNineHiddenBotsThenCountsFourOrFiveSeconds) {
    BossHelper::setCurrentBossId(3);
    std::vector<int32_t> counts;
    // Repeating the window serves two checks: the bot list must be refilled rather than grow from
    // 9 to 18, and both count lengths must turn up among the runs.
    for (int run = 0; run < 6; ++run) {
        auto* w = settled<PopupReadyReaper>(global->showPopupReadyReaper());
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->listItemBoss.size(), 1u);
        EXPECT_EQ(w->listItemBoss[0]->bossId, 3);
        EXPECT_FALSE(w->listItemBoss[0]->isHidden()) << "the user's own";
        EXPECT_EQ(RunEntry::nightMainPlayerId, 3);
        ASSERT_EQ(w->listItemBot.size(), 9u);
        EXPECT_EQ(RunEntry::nightBotPlayerIds.size(), 9u) << "nine, however many came before";
        for (size_t i = 0; i < w->listItemBot.size(); ++i) {
            EXPECT_TRUE(w->listItemBot[i]->isHidden());
            EXPECT_EQ(w->listItemBot[i]->heroId, RunEntry::nightBotPlayerIds[i]);
        }
        EXPECT_TRUE(w->isReadyUnlocked) << "no lent-hero offer to wait for";
        EXPECT_FALSE(w->onBackPress());

        ASSERT_TRUE(nightwin::press(w, "NodeReadyWaiting/ButtonReady"));
        const double tapped = engine::Time::timeAsDouble();
        counts.push_back(w->countEnd());
        double loadedAt = -1;
        // The counter keeps rising over the six runs, so a load is recognised by its change from
        // this value, not by its being nonzero.
        const int before = nightScenesLoaded;
        // At 60 frames a second this waits up to 420 frames, or 7 seconds, which outlasts the
        // longest count of 5. If nothing loads, loadedAt stays at -1 and the time check below
        // fails instead of the loop hanging.
        for (int i = 0; i < 7 * 60 && loadedAt < 0; ++i) {
            frames(1);
            if (nightScenesLoaded > before) loadedAt = engine::Time::timeAsDouble();
        }
        // The load is only noticed after a whole frame, hence a tolerance of two frames, about
        // 0.033 seconds.
        EXPECT_NEAR(loadedAt - tapped, w->countEnd(), 2.0 / 60);
        for (const auto& bot : w->listItemBot) EXPECT_FALSE(bot->isHidden()) << "all shown by the 4th second";
        EXPECT_FALSE(session->isCharacterFromAd());
        seconds(0.5f);
    }
    for (const int32_t c : counts) EXPECT_TRUE(c == 4 || c == 5) << c;
    EXPECT_NE(std::count(counts.begin(), counts.end(), 4), 0);
    EXPECT_NE(std::count(counts.begin(), counts.end(), 5), 0);
}

TEST_F(ReaperWindowsTest, TheStartWithPiecesSetsTheReaperModeAndMapItselfAndTakesThreePieces) {
    BossHelper::setCurrentBossId(1);
    auto* w = settled<PopupStartReaperGame>(global->showPopupStartReaperGame());
    ASSERT_NE(w, nullptr);
    // The argument is a change, not a total: with 5 pieces held it is -3, which leaves 2. It
    // applies to the current monster, set to 1 above.
    BossPieceHelper::updateDeathPiece(2 - BossPieceHelper::getPieceCount(1));
    w->onClickButtonStartPiece();
    seconds(0.5f);
    EXPECT_EQ(nightwin::liveWindow<PopupReadyReaper>(), nullptr) << "two pieces are not enough";
    EXPECT_EQ(nightwin::liveWindow<PopupStartReaperGame>(), w);
    EXPECT_EQ(BossPieceHelper::getPieceCount(1), 2);

    // 2 + 3 gives 5 pieces, and the start takes 3, so 2 must remain.
    BossPieceHelper::updateDeathPiece(3);
    w->onClickButtonStartPiece();
    w->onClickButtonStartPiece();  // a second tap while it closes
    seconds(0.5f);
    EXPECT_EQ(BossPieceHelper::getPieceCount(1), 2);
    EXPECT_EQ(RunEntry::nightPlayMode, PlayMode::Reaper);
    EXPECT_EQ(RunEntry::nightMapId, 1);
    EXPECT_NE(nightwin::liveWindow<PopupReadyReaper>(), nullptr);
    EXPECT_EQ(RunEntry::nightMainPlayerId, 1) << "the monster, as the ready window sets it";
}

TEST_F(ReaperWindowsTest, TheAdStartCountsAgainstTenADayAndRefusesWhenNoneIsLeft) {
    // Plenty of tickets, so that only the daily limit can cause the refusal.
    FreeAdTicketHelper::setValue(20, true);
    const int32_t available = PopupStartReaperGame::availableAdStarts();
    ASSERT_EQ(available, 10);
    // The bound is read once before the loop because each pass lowers the number left. Read afresh
    // each time, the loop would stop at i = 5 with 5 starts still available.
    for (int32_t i = 0; i < available; ++i) TimedRewardHelper::countToNextReward(TimedRewardId::ReaperGameStartAd, 1);
    ASSERT_EQ(PopupStartReaperGame::availableAdStarts(), 0);
    auto* w = settled<PopupStartReaperGame>(global->showPopupStartReaperGame());
    ASSERT_NE(w, nullptr);
    w->onClickButtonStartAd();
    seconds(0.5f);
    EXPECT_EQ(nightwin::liveWindow<PopupReadyReaper>(), nullptr);
    EXPECT_EQ(RunEntry::nightPlayMode, PlayMode::Suvival);
    EXPECT_EQ(FreeAdTicketHelper::value(), 20) << "no ad was asked for";
}

}  // namespace
