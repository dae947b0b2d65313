// The night controller: its clocks (preparation countdown, night clock, pause-aware waits), the
// per-frame subscribers and the spawn check, the map records per mode with the test switch, the
// refusal of a night it cannot play, and the services it installs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "App/GameContent.h"
#include "Game/Night/AssetHolderVc.h"
#include "Game/Shared/SkillEffectSingle.h"
#include "Records/StageAssetNight.h"
#include "Game/Night/TutorialVessimMeta.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimCitadelSettings.h"
#include "Helper/BossHelper.h"
#include "Helper/GameMode.h"
#include "Helper/HeroHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/EventListener.h"
#include "Kestrum/Utility/MetaFeaturing.h"
#include "Kestrum/Utility/ModeControllers.h"
#include "Helper/NightRecordLoader.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Meta/MetaServices.h"
#include "engine/core/Prefs.h"
#include "support/Headless.h"

namespace {

// One frame at 60 per second, the step the tests expect the engine clock to take. Tolerances are
// given in multiples of it, so 2 * STEP allows a moment to land up to two frames off.
constexpr float STEP = 1.f / 60;

// Every integer event of the night, with the frame it came on and the controller's state then.
struct NightEvent {
    int32_t type;
    int64_t frame;
    // Holds -1 when the event came while no controller existed, a value distinct from the 24 or 30
    // seconds a fresh countdown starts with.
    float prepairationTime;
    bool isPausing;
};

// Listens for as long as the object lives: the constructor registers it and the destructor takes
// it out again, so the event manager keeps no pointer to a finished test's listener.
class IntEvents : public EventListener<int> {
public:
    IntEvents() { EventManager::AddListener<int>(this); }
    ~IntEvents() override { EventManager::RemoveListener<int>(this); }
    void OnEvent(int type) override {
        const VessimCitadelController* night = VessimCitadelController::instance();
        // The state is copied while the event is being delivered. Reading it after the frame would
        // not show whether a flag changed before or after its event was posted, which the pause
        // test relies on.
        heard.push_back({type, engine::Time::frameCount(), night ? night->prepairationTime() : -1.f,
                         night && night->isPausing()});
    }
    std::vector<int32_t> types() const {
        std::vector<int32_t> t;
        for (const NightEvent& e : heard) t.push_back(e.type);
        return t;
    }
    std::vector<NightEvent> heard;
};

// A plain behaviour to run routines on. Waits are started here rather than on the controller, so
// they survive when the controller's object is destroyed and a test can still see them end.
class RoutineHost : public engine::Behaviour {
public:
    const char* typeName() const override { return "RoutineHost"; }
};

// Writes the end time only once the night wait has finished. Callers start their variable at -1,
// so a negative value means the wait is still running. The variable must outlive the routine,
// which keeps only the pointer.
engine::Routine waitNight(VessimCitadelController* night, float t, double* endedAt) {
    engine::Routine w = night->wait(t);
    co_await w;
    *endedAt = engine::Time::timeAsDouble();
}

// The counterpart of waitNight on engine time: run side by side, the two show which clock a pause
// stops.
engine::Routine waitScaled(float t, double* endedAt) {
    co_await engine::seconds(t);
    *endedAt = engine::Time::timeAsDouble();
}

class ControllerTest : public vessim::test::HeadlessTest {
protected:
    // The run entry is static and keeps what an earlier test left in it, so each test starts from
    // a known survival run on map 1. The main player is not 0, because 0 stands for a scene opened
    // without an entry point and would be replaced by the current hero.
    void SetUp() override {
        RunEntry::nightPlayMode = PlayMode::Suvival;
        RunEntry::nightMapId = 1;
        RunEntry::nightMainPlayerId = 5;
        RunEntry::nightBotPlayerIds.clear();
    }

    // The settings go in through addComponent because the controller loads its records, or refuses
    // the night, before that call returns. The two counters are attached afterwards but before any
    // frame has run, so they miss no clock frame.
    VessimCitadelController* night(const VessimCitadelSettings& settings = {}) {
        auto* c = engine::GameObject::create("Night")->addComponent<VessimCitadelController>(settings);
        c->spawnCheck = [this] { ++spawnChecks; };
        c->onGameplayFrame().add([this] { ++clockFrames; });
        return c;
    }

    // Frames until `done` holds (at most `limit`); whether it came.
    bool runUntil(const std::function<bool()>& done, int limit = 40 * 60) {
        // The condition is tested before each frame, so one that already holds costs no frame. It
        // is evaluated once more for the result and must therefore have no side effects. The
        // default limit of 2400 frames, 40 s, leaves room for the 1 s delay and the 30 s
        // preparation.
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }

    // A night whose preparation is over: its first clock frame has just run.
    VessimCitadelController* nightUnderway() {
        // Stops right after the frame that made the count 1, so callers begin with one clock frame
        // and one spawn check already counted. The check is an EXPECT because an ASSERT can only
        // be used in a function that returns void.
        VessimCitadelController* c = night();
        EXPECT_TRUE(runUntil([this] { return clockFrames > 0; }));
        return c;
    }

    RoutineHost* host() { return engine::GameObject::create("Host")->addComponent<RoutineHost>(); }

    // Built together with the fixture, before a test can create its night, so the start event is
    // heard too.
    IntEvents events;
    int spawnChecks = 0;
    int clockFrames = 0;
};

// ---- the preparation and the first clock frame -------------------------------------------------

struct PreparationCase {
    PlayMode mode;
    float preparation;
};

class ControllerPreparationTest : public ControllerTest, public ::testing::WithParamInterface<PreparationCase> {};

TEST_P(ControllerPreparationTest, FirstClockFrameComesOneSecondPlusThePreparationAfterTheNightBegins) {
    RunEntry::nightPlayMode = GetParam().mode;
    VessimCitadelController* c = night();
    EXPECT_EQ(c->gameState(), GameStateVessim::Waiting);
    int64_t firstClockFrame = -1;
    float elapsedAtFirst = -1.f;
    // Keeps only the first call. Later clock frames leave the recorded frame and time alone, even
    // if the loop below should run on.
    c->onGameplayFrame().add([&] {
        if (firstClockFrame >= 0) return;
        firstClockFrame = engine::Time::frameCount();
        elapsedAtFirst = c->elapsedTime();
    });
    ASSERT_TRUE(runUntil([&] { return firstClockFrame >= 0; }));

    ASSERT_EQ(events.types(), std::vector<int32_t>{VessimCitadelController::EVENT_GAME_START});
    const NightEvent& begun = events.heard[0];
    // The recorded countdown is still whole when the start is posted, so none of it was used up
    // while the night was waiting to begin.
    EXPECT_EQ(begun.prepairationTime, GetParam().preparation) << "the countdown starts after the night begins";
    EXPECT_EQ(c->gameState(), GameStateVessim::Playing);
    // One second of start delay plus the countdown, in frames: 31 s give 1860 for survival and
    // endless, 25 s give 1500 for the reaper night. One frame of slack covers rounding in the
    // summed float time.
    const int64_t expected = static_cast<int64_t>((1.f + GetParam().preparation) * 60);
    EXPECT_NEAR(static_cast<double>(firstClockFrame - begun.frame), static_cast<double>(expected), 1.0);
    EXPECT_LE(c->prepairationTime(), 0.f);
    EXPECT_FLOAT_EQ(elapsedAtFirst, STEP) << "the first clock frame adds one frame";
    EXPECT_FLOAT_EQ(c->deltaTime(), STEP);
    EXPECT_EQ(spawnChecks, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, ControllerPreparationTest,
                         ::testing::Values(PreparationCase{PlayMode::Suvival, 30.f}, PreparationCase{PlayMode::Endless, 30.f},
                                           PreparationCase{PlayMode::Reaper, 24.f}));

TEST_F(ControllerTest, TheTutorialOverlayHoldsTheNightBeforeItBegins) {
    VessimCitadelController* c = night();
    auto* featuring = ModeControllers::getAs<MetaFeaturing>(ControlledMode::VessimCitadel);
    ASSERT_EQ(featuring, c);
    // Set before the first frame has run, so the night has had no chance to begin. Three seconds
    // later neither the start event nor the countdown has moved; once the flag is cleared, two
    // frames are enough for the start.
    featuring->setMetaFeaturing(true);
    seconds(3.f);
    EXPECT_TRUE(events.heard.empty());
    EXPECT_EQ(c->prepairationTime(), 30.f);
    featuring->setMetaFeaturing(false);
    frames(2);
    EXPECT_EQ(events.types(), std::vector<int32_t>{VessimCitadelController::EVENT_GAME_START});
}

// ---- pause --------------------------------------------------------------------------------------

TEST_F(ControllerTest, APauseDuringThePreparationHoldsEverythingButTheCountdown) {
    VessimCitadelController* c = night();
    ASSERT_TRUE(runUntil([this] { return !events.heard.empty(); }));
    seconds(3.f);  // 1 s start delay, then 2 s of countdown
    const float before = c->prepairationTime();
    EXPECT_NEAR(before, 28.f, 2 * STEP);

    c->pauseGame();
    double nightWaitEnded = -1;
    host()->startRoutine(waitNight(c, 0.5f, &nightWaitEnded));
    // About 28 s of countdown are left, so 40 s go well past its end and also past the half second
    // of the night wait. Whatever is still at zero afterwards was held by the pause and not by the
    // preparation.
    seconds(40.f);  // past the end of the preparation
    EXPECT_LE(c->prepairationTime(), 0.f) << "the countdown runs on through the pause";
    EXPECT_EQ(c->elapsedTime(), 0.f);
    EXPECT_EQ(clockFrames, 0);
    EXPECT_EQ(spawnChecks, 0);
    EXPECT_LT(nightWaitEnded, 0) << "a night wait does not count paused frames";

    c->resumeGame();
    // The countdown ran out during the pause, so the very next frame is the first clock frame and
    // brings the first spawn check with it.
    frames(1);
    EXPECT_FLOAT_EQ(c->elapsedTime(), STEP);
    EXPECT_EQ(clockFrames, 1);
    EXPECT_EQ(spawnChecks, 1);

    ASSERT_EQ(events.heard.size(), 3u);
    // Start, pause and resume, in the order they were posted.
    EXPECT_EQ(events.types(), (std::vector<int32_t>{103, 101, 102}));
    EXPECT_TRUE(events.heard[1].isPausing) << "the flag is set before the pause is posted";
    EXPECT_FALSE(events.heard[2].isPausing) << "and cleared before the resume is";
}

TEST_F(ControllerTest, APauseAfterThePreparationHoldsTheNightWhileEngineTimeGoesOn) {
    VessimCitadelController* c = nightUnderway();
    RoutineHost* waiter = host();
    double nightWaitEnded = -1, scaledWaitEnded = -1;
    int delayedCalls = 0;
    // Four things that each last two seconds are set going together: a night wait, an engine wait,
    // a delayed call and an effect. With 0.5 s played before the pause, each has 1.5 s left.
    waiter->startRoutine(waitNight(c, 2.f, &nightWaitEnded));
    waiter->startRoutine(waitScaled(2.f, &scaledWaitEnded));
    c->invokeDelayed(2.f, [&] { ++delayedCalls; });
    SkillEffectSingle stun(VessimCitadelController::timeGetter(), VessimCitadelController::deltaTimeGetter());
    // The end is given as a moment on the night clock, two seconds ahead of now, and not as a
    // length. It can be reached only while that clock advances.
    stun.setEnabled(true).activateSkillValidatedLonger(1.f, VessimCitadelController::getTimeWithOffset(2.f));
    // The effect is stepped from the clock frame, so it gets no step while paused. It lives on the
    // test's stack and is held by reference, so the night must not run on after this test's body.
    c->onGameplayFrame().add([&stun] { stun.onFrame(); });
    seconds(0.5f);

    const float clock = c->elapsedTime();
    const int framesBefore = clockFrames, checksBefore = spawnChecks;
    const double pausedAt = engine::Time::timeAsDouble();
    c->pauseGame();
    seconds(3.f);
    EXPECT_EQ(c->elapsedTime(), clock);
    EXPECT_EQ(clockFrames, framesBefore);
    EXPECT_EQ(spawnChecks, checksBefore);
    EXPECT_LT(nightWaitEnded, 0);
    EXPECT_EQ(delayedCalls, 0);
    EXPECT_TRUE(stun.isActivating()) << "an effect on the night clock does not age while paused";
    // Two seconds less the 0.5 s already waited: the engine wait ends 1.5 s into the 3 s pause.
    EXPECT_NEAR(scaledWaitEnded - pausedAt, 1.5, 2 * STEP) << "engine-time routines go on";

    const double resumedAt = engine::Time::timeAsDouble();
    c->resumeGame();
    // The 1.5 s that were left at the pause, plus 0.1 s of margin, so everything on the night
    // clock has ended by the checks below.
    seconds(1.6f);
    EXPECT_NEAR(nightWaitEnded - resumedAt, 1.5, 2 * STEP);
    EXPECT_EQ(delayedCalls, 1);
    EXPECT_FALSE(stun.isActivating());
    EXPECT_NEAR(c->elapsedTime(), clock + 1.6f, 2 * STEP);
}

TEST_F(ControllerTest, ANightWaitOfNothingEndsAtOnceAndAnEmptyDelayedCallIsHarmless) {
    VessimCitadelController* c = nightUnderway();
    const double now = engine::Time::timeAsDouble();
    for (float t : {0.f, -1.f}) {
        double ended = -1;
        host()->startRoutine(waitNight(c, t, &ended));
        // No frame runs between starting the routine and this check, so a zero or negative wait
        // has to finish inside startRoutine itself.
        EXPECT_EQ(ended, now) << t;
    }
    c->invokeDelayed(0.f, nullptr);
    frames(2);
    EXPECT_EQ(h.exceptions(), 0);
}

TEST_F(ControllerTest, ANightWaitEndsWhenTheControllerIsGone) {
    VessimCitadelController* c = nightUnderway();
    c->pauseGame();
    double ended = -1;
    // The night is paused and its clock stands still, so this wait could not run out by itself.
    // Only the destruction of the controller can end it within the three frames.
    host()->startRoutine(waitNight(c, 5.f, &ended));
    engine::destroy(c->gameObject());
    frames(3);
    EXPECT_GE(ended, 0);
    EXPECT_EQ(VessimCitadelController::instance(), nullptr);
    // Without a controller the clock counts as 0, so the offset comes back unchanged.
    EXPECT_EQ(VessimCitadelController::getTimeWithOffset(5.f), 5.f) << "no night, no clock";
}

// ---- the clock after the end, and its readers --------------------------------------------------

TEST_F(ControllerTest, AfterTheEndTheClockAndSubscribersGoOnButTheSpawnCheckStops) {
    VessimCitadelController* c = nightUnderway();
    frames(9);
    // One check from the frame that nightUnderway stopped on, and nine from the frames just run.
    ASSERT_EQ(spawnChecks, 10);
    c->setGameState(GameStateVessim::Ended);
    const float clock = c->elapsedTime();
    frames(30);
    EXPECT_EQ(spawnChecks, 10);
    // The 10 clock frames from before the end and the 30 after it.
    EXPECT_EQ(clockFrames, 40);
    EXPECT_NEAR(c->elapsedTime(), clock + 30 * STEP, 1e-4);
    c->setGameState(GameStateVessim::Playing);
    EXPECT_EQ(c->gameState(), GameStateVessim::Ended) << "a night never returns to playing";
}

TEST_F(ControllerTest, TheTimeWithAnOffsetIsTheNightClockPlusTheOffset) {
    VessimCitadelController* c = nightUnderway();
    // The clock is a sum of float steps and may fall a hair short of 12.5 on its 750th frame. Half
    // a step of slack stops the loop on that frame and not one later.
    ASSERT_TRUE(runUntil([c] { return c->elapsedTime() >= 12.5f - STEP / 2; }));
    EXPECT_NEAR(c->elapsedTime(), 12.5f, 1e-3);
    EXPECT_NEAR(VessimCitadelController::getTimeWithOffset(5.f), 17.5f, 1e-3);
    // The first call returns the getter and the second one reads the clock, so holders of a getter
    // see the current time whenever they call it.
    EXPECT_EQ(VessimCitadelController::timeGetter()(), c->elapsedTime());
    EXPECT_EQ(VessimCitadelController::deltaTimeGetter()(), c->deltaTime());
}

TEST_F(ControllerTest, SubscribersRunInOrderAndMayAddOrRemoveThemselvesWhileCalled) {
    VessimCitadelController* c = nightUnderway();
    engine::Signal<>& frame = c->onGameplayFrame();
    std::vector<std::string> calls;
    engine::Signal<>::Token a = 0, b = 0;
    bool addedC = false;
    // The token is known only after add returns, so the callback takes it by reference. By the
    // time a frame calls it, the variable holds the real token.
    a = frame.add([&] {
        calls.push_back("a");
        frame.remove(a);
    });
    // Adds "c" on its first call only; without the flag each further call would add another copy.
    b = frame.add([&] {
        calls.push_back("b");
        if (addedC) return;
        frame.add([&] { calls.push_back("c"); });
        addedC = true;
    });
    // Removes "b" after it has already run in this frame. The first frame therefore gives a, b, d;
    // in the second a and b are gone and c runs behind d, in the order they were added.
    frame.add([&] {
        calls.push_back("d");
        frame.remove(b);
    });
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "d"})) << "one added during the call waits a frame";
    calls.clear();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"d", "c"}));
}

// ---- the map per mode, with the test switch ----------------------------------------------------

constexpr int32_t KEEPS_BOTS = -1;
// Both markers are negative so that they cannot be confused with an expected count. Zero is a real
// expectation here: an endless night has no bots.
constexpr int32_t STAGE_BOTS = -2;

// Taken from the stage record, so the expectation follows the data when a stage's player count
// changes. The user fills one of the places. The map id must have a record, since the value is
// read without a check.
int32_t stageBots(int32_t mapId) { return NightRecordLoader::getStageAssetNight(mapId).value().playerCount - 1; }

struct MapCase {
    // Used as the end of the generated test's name, so it must be unique within the list and made
    // of letters and digits.
    const char* name;
    PlayMode mode;
    int32_t entryMapId;
    bool testMap;
    // This and the next field go into the controller's settings. With testMap off they have no
    // effect: the plain endless case carries survival here and still plays endless.
    PlayMode testingMode;
    int32_t mapIdForTest;
    // expected
    PlayMode playMode;
    int32_t gameplayMapId;
    bool survival, endless;
    int32_t bots;  // KEEPS_BOTS: the entry point's list stays; STAGE_BOTS: the stage's survivors but the user
};

class ControllerMapTest : public ControllerTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(ControllerMapTest, LoadsTheRecordsOfItsMode) {
    const MapCase& m = GetParam();
    RunEntry::nightPlayMode = m.mode;
    RunEntry::nightMapId = m.entryMapId;
    // The player, the bots and the day mode below differ from what the controller is expected to
    // put in their place, so a value that was wrongly kept or wrongly replaced shows up.
    RunEntry::nightMainPlayerId = 3;
    RunEntry::nightBotPlayerIds = {1, 2};
    StageHelper::setSelectingGameMode(GameMode::Day);
    HeroHelper::setCurrentPlayerId(HeroHelper::DEFAULT_HERO_ID);
    VessimCitadelSettings settings;
    settings.testMap = m.testMap;
    settings.testingMode = m.testingMode;
    settings.mapIdForTest = m.mapIdForTest;

    VessimCitadelController* c = night(settings);
    // No frame has run yet, so the mode, map, records, bots and main player checked from here on
    // must all be settled when the component is added.
    EXPECT_FALSE(c->isRefused());
    EXPECT_EQ(StageHelper::selectingGameMode(), GameMode::Night);
    EXPECT_EQ(RunEntry::nightPlayMode, m.playMode);
    EXPECT_EQ(RunEntry::nightMapId, m.gameplayMapId);
    EXPECT_TRUE(c->gameplayMapAsset().has_value());
    EXPECT_EQ(c->survivalAsset().has_value(), m.survival);
    EXPECT_EQ(c->endlessAsset().has_value(), m.endless);
    if (m.bots == KEEPS_BOTS) EXPECT_EQ(RunEntry::nightBotPlayerIds, (std::vector<int32_t>{1, 2}));
    else {
        const int32_t bots = m.bots == STAGE_BOTS ? stageBots(m.gameplayMapId) : m.bots;
        EXPECT_EQ(RunEntry::nightBotPlayerIds.size(), static_cast<size_t>(bots));
    }

    int32_t mainPlayer = 3;
    // The test switch overrides the entry point's player: the current boss in a reaper night, the
    // default hero in the others. Without the switch the 3 set above stays.
    if (m.testMap) mainPlayer = m.playMode == PlayMode::Reaper ? BossHelper::currentBossId() : HeroHelper::DEFAULT_HERO_ID;
    EXPECT_EQ(RunEntry::nightMainPlayerId, mainPlayer);
}

// TestSurvival, for example, enters as endless on map 2, but the switch asks for survival on map
// 3, so map 3 is played with that stage's bots. TestEndless also asks for another map, 1, yet
// stays on the entry's map 4.
INSTANTIATE_TEST_SUITE_P(
    Modes, ControllerMapTest,
    ::testing::Values(
        MapCase{"Survival", PlayMode::Suvival, 2, false, PlayMode::Suvival, 1, PlayMode::Suvival, 2, true, false, KEEPS_BOTS},
        MapCase{"Endless", PlayMode::Endless, 1, false, PlayMode::Suvival, 1, PlayMode::Endless, 1, false, true, 0},
        MapCase{"Reaper", PlayMode::Reaper, 1, false, PlayMode::Suvival, 1, PlayMode::Reaper, 1, false, false, KEEPS_BOTS},
        MapCase{"TestSurvival", PlayMode::Endless, 2, true, PlayMode::Suvival, 3, PlayMode::Suvival, 3, true, false, STAGE_BOTS},
        MapCase{"TestEndlessKeepsTheMapId", PlayMode::Suvival, 4, true, PlayMode::Endless, 1, PlayMode::Endless, 4, false, true, 0},
        MapCase{"TestReaper", PlayMode::Suvival, 2, true, PlayMode::Reaper, 1, PlayMode::Reaper, 1, false, false, 9}),
    [](const ::testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

// ---- nights that cannot be played --------------------------------------------------------------

struct RefusedCase {
    const char* name;
    PlayMode mode;
    int32_t mapId;
    const char* logged;
};

class ControllerRefusedTest : public ControllerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ControllerRefusedTest, GoesBackHomeSayingWhyInsteadOfPlayingWithoutAMap) {
    bool homeBuilt = false;
    // The home scene must be known before the night is created, because the refusal happens while
    // the component is being added.
    engine::SceneManager::registerScene(SceneHelper::SCENE_HOME, [&homeBuilt] { homeBuilt = true; });
    RunEntry::nightPlayMode = GetParam().mode;
    RunEntry::nightMapId = GetParam().mapId;
    VessimCitadelController* c = night();
    EXPECT_TRUE(c->isRefused());
    EXPECT_TRUE(h.logged("night refused")) << GetParam().name;
    EXPECT_TRUE(h.logged(GetParam().logged)) << GetParam().name;
    // The scene change is not immediate, so a few frames are run before looking for the home
    // scene. The same frames would also bring the start event if a refused night went on.
    frames(3);
    EXPECT_TRUE(homeBuilt);
    EXPECT_TRUE(events.heard.empty());
    EXPECT_EQ(clockFrames, 0);
    EXPECT_EQ(h.exceptions(), 0);
}

// The first two cases fail on the mode: one that has a name but is not playable here, and a number
// outside the named ones, which is logged as a number. The other two fail on the map, once in the
// survival records and once for the reaper.
INSTANTIATE_TEST_SUITE_P(
    Runs, ControllerRefusedTest,
    ::testing::Values(RefusedCase{"Christmas", PlayMode::Christmas, 1, "play mode Christmas"},
                      RefusedCase{"UnknownMode", static_cast<PlayMode>(7), 1, "play mode 7"},
                      RefusedCase{"NoSuchSurvivalMap", PlayMode::Suvival, 999, "map 999"},
                      RefusedCase{"NoSuchReaperMap", PlayMode::Reaper, 999, "map 999"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// ---- what the controller installs, and the scene -----------------------------------------------

TEST_F(ControllerTest, WhileItLivesTheRunCountsAsRunningAndTheGuideFindsItsHost) {
    // The services are static, so what an earlier test installed is dropped first; otherwise the
    // check before the night exists could find a leftover. They are cleared again at the end for
    // the tests that follow.
    MetaServices::clear();
    EXPECT_FALSE(MetaServices::isRunControllerAlive());
    VessimCitadelController* c = night();
    EXPECT_TRUE(MetaServices::isRunControllerAlive());
    EXPECT_EQ(ModeControllers::get(ControlledMode::VessimCitadel), c);
    EXPECT_EQ(ModeControllers::getAs<GameplayListenerHost>(ControlledMode::VessimCitadel), c);
    engine::destroy(c->gameObject());
    // Destruction takes effect with the frame, and only then are the service and the mode's entry
    // withdrawn.
    frames(1);
    EXPECT_FALSE(MetaServices::isRunControllerAlive());
    EXPECT_EQ(ModeControllers::get(ControlledMode::VessimCitadel), nullptr);
    MetaServices::clear();
}

TEST_F(ControllerTest, TheNightSceneWithoutAnEntryPointIsTheFirstSurvivalStageWithTheCurrentHero) {
    vessim::registerGameContent();
    HeroHelper::setCurrentPlayerId(2);
    // Zero marks a scene opened without an entry point. The controller then fills in the current
    // hero, set to 2 above, and the bots of the first survival stage.
    RunEntry::nightMainPlayerId = 0;
    RunEntry::nightMapId = 1;
    engine::Prefs::setInt(TutorialVessimMeta::RESOURCE_NAME, 1);  // a returning player: the first night's overlay was seen
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(SceneHelper::SCENE_GAME_NIGHT));
    VessimCitadelController* c = VessimCitadelController::instance();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->isRefused());
    EXPECT_EQ(RunEntry::nightPlayMode, PlayMode::Suvival);
    EXPECT_EQ(RunEntry::nightMainPlayerId, 2);
    EXPECT_EQ(RunEntry::nightBotPlayerIds.size(), static_cast<size_t>(stageBots(1)));
    ASSERT_NE(AssetHolderVc::instance(), nullptr);
    EXPECT_NE(VessimCitadelController::getItemAsset(RoomItemType::Bed, 0), nullptr);
    // The 1 s delay and the 30 s preparation, plus one second in which the night clock must have
    // moved.
    seconds(32.f);
    EXPECT_EQ(events.types(), std::vector<int32_t>{VessimCitadelController::EVENT_GAME_START});
    EXPECT_GT(c->elapsedTime(), 0.f);
    EXPECT_EQ(h.exceptions(), 0);

    // With a main player already set, the defaults must change nothing. The single bot stays as
    // well, although the stage would ask for a different list.
    RunEntry::nightMainPlayerId = 4;
    RunEntry::nightBotPlayerIds = {7};
    VessimCitadelController::applyEntryDefaults();
    EXPECT_EQ(RunEntry::nightMainPlayerId, 4) << "what an entry point set stays";
    EXPECT_EQ(RunEntry::nightBotPlayerIds, std::vector<int32_t>{7});
}

}  // namespace
