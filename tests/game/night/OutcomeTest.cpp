// How a night ends: dawn and its delayed win window, the run record and the unlocking of the next
// night, the rewards of the run and the share of them earned.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../ui/WindowRequests.h"
#include "Game/Night/PlayerBot.h"
#include "Game/Night/PlayerMain.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/GameMode.h"
#include "Records/PackageRewardType.h"
#include "Helper/StageHelper.h"
#include "Game/Night/Windows/PopupGetRandomItem.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Game/Night/Windows/PopupPlayerLose.h"
#include "Game/Night/Windows/PopupPlayerWin.h"
#include "Game/Night/Windows/PopupReaperWin.h"
#include "support/Headless.h"

namespace {

// How many result windows of class W are open under the global canvas.
template <class W>
int shown() {
    // Without a global canvas the count is 0, so a check that no window is open also passes when
    // there is no canvas at all.
    engine::Transform* canvas = CanvasGlobal::instanceTransform();
    if (!canvas) return 0;
    int n = 0;
    // Windows marked for destruction, or inactive anywhere up their hierarchy, are passed over;
    // for the rest the condition is true and adds 1.
    for (W* w : canvas->gameObject()->getComponentsInChildren<W>())
        n += !w->gameObject()->isDestroying() && w->gameObject()->activeInHierarchy();
    return n;
}
// Returns the first window that shown() would count, or null when there is none, so a caller has
// to establish that one is open before using the result.
template <class W>
W* shownWindow() {
    engine::Transform* canvas = CanvasGlobal::instanceTransform();
    if (!canvas) return nullptr;
    for (W* w : canvas->gameObject()->getComponentsInChildren<W>())
        if (!w->gameObject()->isDestroying() && w->gameObject()->activeInHierarchy()) return w;
    return nullptr;
}

// Registration lasts exactly as long as the object, so the event manager is not left with a
// pointer to a dead listener. Events are kept in order of arrival with repeats, which lets one
// vector comparison check both order and count.
class IntEvents : public EventListener<int> {
public:
    IntEvents() { EventManager::AddListener<int>(this); }
    ~IntEvents() override { EventManager::RemoveListener<int>(this); }
    void OnEvent(int type) override { heard.push_back(type); }
    std::vector<int> heard;
};

class OutcomeTest : public vessim::test::HeadlessTest {
protected:
    // The run settings are static and outlive a test, while several tests below switch the mode,
    // the map or the bots. Setting them all here keeps one test's choice out of the next; a test
    // that wants another mode sets it before it starts the night.
    void SetUp() override {
        RunEntry::nightPlayMode = PlayMode::Suvival;
        RunEntry::nightMapId = 1;
        RunEntry::nightMainPlayerId = 5;
        RunEntry::nightBotPlayerIds.clear();
        windowtest::placeGlobalCanvas();
        session = engine::GameObject::create("Session")->addComponent<SessionRecorder>();
    }

    // A night whose clock has started, with its dawn light off.
    VessimCitadelController* nightUnderway() {
        auto* c = engine::GameObject::create("Night")->addComponent<VessimCitadelController>();
        dawn = engine::GameObject::create("Dawn");
        dawn->setActive(false);
        // The light starts switched off, so finding it active later shows that the end of the
        // night turned it on.
        c->fxDawnLight = dawn;
        c->onGameplayFrame().add([this] { clockStarted = true; });
        // The first gameplay-frame callback marks the moment the clock runs. The wait is capped at
        // 40 * 60 = 2400 frames, 40 seconds at 60 frames a second, so a night that never starts
        // fails the test instead of hanging it.
        for (int i = 0; i < 40 * 60 && !clockStarted; ++i) frames(1);
        // EXPECT rather than ASSERT, because a fatal gtest assertion can only be used in a
        // function that returns void.
        EXPECT_TRUE(clockStarted);
        clockStarted = false;
        return c;
    }

    // Frames until the night clock reads at least `t`.
    void runClockTo(VessimCitadelController* c, float t) {
        while (c->elapsedTime() < t) frames(60);
    }

    windowtest::WindowRequests windows;
    IntEvents events;
    SessionRecorder* session = nullptr;
    engine::GameObject* dawn = nullptr;
    bool clockStarted = false;
};

// ---- dawn -----------------------------------------------------------------------------------------

TEST_F(OutcomeTest, DawnPostsTimeUpAtOnceAndOpensTheWinWindowFourEngineSecondsLaterEvenWhilePaused) {
    VessimCitadelController* c = nightUnderway();
    // Whatever was posted while the night started is dropped, since the comparison below expects
    // the exact list.
    events.heard.clear();
    c->onTimeUp();
    EXPECT_EQ(events.heard, std::vector<int>{VessimCitadelController::EVENT_TIME_UP});
    EXPECT_EQ(c->gameState(), GameStateVessim::Ended);
    EXPECT_TRUE(dawn->activeSelf());
    EXPECT_EQ(shown<PopupPlayerWin>(), 0);

    c->pauseGame();  // the delay is engine time: a paused night does not hold the window
    // Stops two frames short of the four seconds, at about 3.97; the three frames that follow
    // carry the time to about 4.02, just past the mark.
    seconds(4.f - 2.f / 60);
    EXPECT_EQ(shown<PopupPlayerWin>(), 0);
    frames(3);
    // Fatal on purpose: the next line dereferences shownWindow(), which is null when nothing is
    // open.
    ASSERT_EQ(shown<PopupPlayerWin>(), 1);
    EXPECT_EQ(shownWindow<PopupPlayerWin>()->winningReason(), WinningReason::Timeup);
    EXPECT_EQ(session->completedGameCount(), 1);
    EXPECT_EQ(session->lastGameResult(), GameResult::Win);

    // A night that has ended does not end again.
    c->onTimeUp();
    // Longer than the four-second delay, so a second win window, had one been scheduled, would be
    // open by now.
    seconds(5.f);
    EXPECT_EQ(shown<PopupPlayerWin>(), 1);
    // The pause entry comes from pauseGame() above. A single time-up entry shows that the repeated
    // call posted nothing.
    EXPECT_EQ(events.heard, (std::vector<int>{VessimCitadelController::EVENT_TIME_UP, VessimCitadelController::EVENT_PAUSE}));
    EXPECT_EQ(session->completedGameCount(), 1);
}

// The two reached values are zero-based stage indexes while mapId is one higher, so winning map 2
// means winning index 1 and would record index 2.
struct ReachedCase {
    const char* name;
    int32_t mapId;
    int32_t reachedIndexBefore;
    int32_t reachedIndexAfter;
};

class OutcomeReachedTest : public OutcomeTest, public ::testing::WithParamInterface<ReachedCase> {};

TEST_P(OutcomeReachedTest, ASurvivalWinUnlocksTheNextNightOnlyFromTheHighestReachedOne) {
    const ReachedCase& r = GetParam();
    // Set before the night starts, so that the win is measured against this value.
    StageHelper::setReached(GameMode::Night, r.reachedIndexBefore);
    RunEntry::nightMapId = r.mapId;
    VessimCitadelController* c = nightUnderway();
    c->onTimeUp();
    seconds(5.f);
    // In all three rows the result is the larger of the old index and the map id: max(1, 2) = 2,
    // max(1, 3) = 3 and max(5, 2) = 5. Replaying an early night therefore never takes progress
    // away.
    EXPECT_EQ(StageHelper::reachedNightIndex(), r.reachedIndexAfter);
    EXPECT_EQ(shown<PopupPlayerWin>(), 1) << "the window opens whether or not anything was unlocked";
    EXPECT_EQ(session->lastGameResult(), GameResult::Win);
}

// Map ids are stage index + 1: winning map n records index n, the next night.
INSTANTIATE_TEST_SUITE_P(Stages, OutcomeReachedTest,
                         ::testing::Values(ReachedCase{"TheHighestReached", 2, 1, 2},
                                           ReachedCase{"BeyondTheHighest", 3, 1, 3},
                                           ReachedCase{"BelowTheHighest", 2, 5, 5}),
                         [](const ::testing::TestParamInfo<ReachedCase>& info) { return std::string(info.param.name); });

// ---- rewards and their share ---------------------------------------------------------------------

TEST_F(OutcomeTest, TheRewardsAreTheAuthoredListsThemselvesAndAFixedPairInTheReaperNight) {
    VessimCitadelController* survival = nightUnderway();
    // Addresses are compared, not contents: the controller has to hand out the asset's own list
    // and not a copy of it.
    EXPECT_EQ(&survival->getListResultReward(), &survival->survivalAsset()->listReward);
    // The old night is destroyed and given a frame to go before the mode changes and the next one
    // is created.
    engine::destroy(survival->gameObject());
    frames(1);

    RunEntry::nightPlayMode = PlayMode::Endless;
    VessimCitadelController* endless = nightUnderway();
    EXPECT_EQ(&endless->getListResultReward(), &endless->endlessAsset()->listReward);
    engine::destroy(endless->gameObject());
    frames(1);

    RunEntry::nightPlayMode = PlayMode::Reaper;
    VessimCitadelController* reaper = nightUnderway();
    // Compared by value, because here the expected list is written out in the test and not taken
    // from an asset.
    EXPECT_EQ(reaper->getListResultReward(),
              (std::vector<PackageItem>{{PackageRewardType::Blueprint, 15, 0}, {PackageRewardType::Gold, 800, 0}}));
}

TEST_F(OutcomeTest, TheShareOfASurvivalNightFollowsTheClockUntilDawnThenIsWhole) {
    VessimCitadelController* c = nightUnderway();
    // Read from the asset, so the test keeps holding when the authored length of the night
    // changes.
    const float duration = static_cast<float>(c->survivalAsset()->duration);
    runClockTo(c, duration / 2);
    // runClockTo() moves in steps of 60 frames and can overshoot by up to about a second. The
    // share is therefore checked closely against the clock's real reading, and only loosely
    // against one half.
    EXPECT_NEAR(c->getCompletePercent(), c->elapsedTime() / duration, 1e-6);
    EXPECT_NEAR(c->getCompletePercent(), 0.5f, 0.01f);
    EXPECT_NEAR(c->timeleftForDawn(), duration - c->elapsedTime(), 1e-4);
    runClockTo(c, duration + 1.f);
    EXPECT_FLOAT_EQ(c->getCompletePercent(), 1.f) << "past dawn, never above the whole";
}

TEST_F(OutcomeTest, AnEndlessNightEarnsItsWholeShareAfterTwentyMinutes) {
    RunEntry::nightPlayMode = PlayMode::Endless;
    VessimCitadelController* c = nightUnderway();
    runClockTo(c, 600.f);
    // Twenty minutes are 1200 seconds, so 600 gives 0.5. An overshoot of one second gives 601 /
    // 1200 = 0.5008, still inside the tolerance.
    EXPECT_NEAR(c->getCompletePercent(), 0.5f, 0.002f);
    runClockTo(c, 1201.f);
    EXPECT_FLOAT_EQ(c->getCompletePercent(), 1.f);
}

TEST_F(OutcomeTest, AReaperNightWithNobodyKilledStillEarnsItsSmallestShare) {
    RunEntry::nightPlayMode = PlayMode::Reaper;
    RunEntry::nightBotPlayerIds = {1, 2, 3, 4, 5, 6, 7, 1, 2};
    VessimCitadelController* c = nightUnderway();
    // With nobody dead the plain fraction would be 0 of 9, so the 0.05 seen here is a floor.
    EXPECT_FLOAT_EQ(c->getCompletePercent(), 0.05f);
}

// ---- deaths -------------------------------------------------------------------------------------

class OutcomeDeathTest : public OutcomeTest {
protected:
    // The two helpers differ only in the component class. Call them after the night is under way
    // and give the new object a frame before reporting its death, as the tests below do.
    Player* user() { return engine::GameObject::create("User")->addComponent<PlayerMain>(); }
    Player* bot() { return engine::GameObject::create("Bot")->addComponent<PlayerBot>(); }
};

TEST_F(OutcomeDeathTest, TheUsersDeathPausesTheNightStopsEverythingOnTheControllerAndLosesOneSecondLater) {
    RunEntry::nightPlayMode = PlayMode::Endless;
    VessimCitadelController* c = nightUnderway();
    runClockTo(c, 600.f);
    int delayedCalls = 0, clockFrames = 0;
    // Due half a second from now, before the lose window's one second is up, so it would be
    // noticed if the death left the controller's delayed calls alive.
    c->invokeDelayed(0.5f, [&] { ++delayedCalls; });
    c->onGameplayFrame().add([&] { ++clockFrames; });
    Player* survivor = user();
    frames(1);
    events.heard.clear();
    // The frame just run may already have counted, so the counter starts again from zero at the
    // moment of death.
    clockFrames = 0;

    c->onPlayerDie(survivor);
    EXPECT_EQ(events.heard, std::vector<int>{VessimCitadelController::EVENT_PAUSE});
    EXPECT_TRUE(c->isPausing());
    EXPECT_EQ(c->killedHumanCount(), 1) << "the user's death counts too";
    EXPECT_NEAR(c->getCompletePercent(), 0.5f, 0.002f);
    // Two frames short of one second, then three more to pass it. The delay of the lose window has
    // to survive the stop that cancels the controller's other routines.
    seconds(1.f - 2.f / 60);
    EXPECT_EQ(shown<PopupPlayerLose>(), 0);
    frames(3);
    EXPECT_EQ(shown<PopupPlayerLose>(), 1);
    EXPECT_EQ(session->lastGameResult(), GameResult::Lose);
    EXPECT_EQ(session->completedGameCount(), 1);

    // Resumed, nothing of the night runs any more: its routines were stopped with the death.
    c->resumeGame();
    // Exact equality is meant below: a stopped clock must not move even by one frame.
    const float clock = c->elapsedTime();
    seconds(3.f);
    EXPECT_EQ(c->elapsedTime(), clock);
    EXPECT_EQ(clockFrames, 0);
    EXPECT_EQ(delayedCalls, 0);
    EXPECT_EQ(shown<PopupPlayerLose>(), 1);
    EXPECT_EQ(shown<PopupPlayerWin>(), 0);
}

TEST_F(OutcomeDeathTest, ABotsDeathOffersTheTeammateItemOnlyWhileTheNightGoesOnButAlwaysCounts) {
    VessimCitadelController* c = nightUnderway();
    Player* survivor = user();
    // The buff sits on the user's survivor, not on the bot that dies.
    survivor->persistentBuff.buildingOnTeamateDie = true;
    Player* first = bot();
    Player* second = bot();
    frames(1);

    c->onPlayerDie(first);
    PopupGetRandomItem* offer = PopupGetRandomItem::instance();
    ASSERT_NE(offer, nullptr) << "the random-item offer opened";
    EXPECT_EQ(c->killedHumanCount(), 1);
    EXPECT_FALSE(c->isPausing());
    offer->Close();
    // Gives the closed window time to go, so that an instance found after the second death could
    // only be a new offer.
    seconds(0.5f);
    ASSERT_EQ(PopupGetRandomItem::instance(), nullptr);

    c->onTimeUp();
    c->onPlayerDie(second);
    EXPECT_EQ(PopupGetRandomItem::instance(), nullptr) << "no offer once the night has ended";
    EXPECT_EQ(c->killedHumanCount(), 2);
    EXPECT_EQ(shown<PopupPlayerLose>(), 0);
}

TEST_F(OutcomeDeathTest, WithoutTheTeammateBuffABotsDeathOffersNothing) {
    VessimCitadelController* c = nightUnderway();
    // The user is present with default buffs, so it is the missing flag, and not a missing
    // survivor, that keeps the offer away.
    user();
    Player* teammate = bot();
    frames(1);
    c->onPlayerDie(teammate);
    EXPECT_EQ(PopupGetRandomItem::instance(), nullptr);
    EXPECT_EQ(c->killedHumanCount(), 1);
}

TEST_F(OutcomeDeathTest, TheReaperNightIsWonWhenTheLastHuntedSurvivorDies) {
    RunEntry::nightPlayMode = PlayMode::Reaper;
    RunEntry::nightBotPlayerIds = {1, 2, 3};
    VessimCitadelController* c = nightUnderway();
    // As many bots as there are ids in the run settings, so the third death is the last one and
    // the share goes 1/3, 2/3, 1.
    std::vector<Player*> hunted{bot(), bot(), bot()};
    frames(1);
    c->onPlayerDie(hunted[0]);
    EXPECT_NEAR(c->getCompletePercent(), 1.f / 3, 1e-6);
    c->onPlayerDie(hunted[1]);
    EXPECT_EQ(shown<PopupReaperWin>(), 0);
    EXPECT_EQ(c->gameState(), GameStateVessim::Playing);
    c->onPlayerDie(hunted[2]);
    // No frame runs between the death and this check, so the window has to open inside
    // onPlayerDie() itself.
    EXPECT_EQ(shown<PopupReaperWin>(), 1) << "at once, without a delay";
    EXPECT_EQ(c->gameState(), GameStateVessim::Ended);
    EXPECT_EQ(session->lastGameResult(), GameResult::Win);
    EXPECT_EQ(session->completedGameCount(), 1);
    EXPECT_FLOAT_EQ(c->getCompletePercent(), 1.f);
    EXPECT_FALSE(c->isPausing()) << "a bot's death never pauses the night";
}

}  // namespace
