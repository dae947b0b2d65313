// A tower-defence run from its start: the hero it plays, the player on the bed when the run
// begins, the preparation and the run clock, waves at 0, 35 and 70 s spread over their spawning
// time, the pause that holds all of it, monsters walking to the door, victory and the reached
// level, income, turrets (also past the last projectile pool).
#include <climits>
#include <cmath>
#include <string>

#include "Game/TowerDefense/TdHud.h"
#include "Game/TowerDefense/TdRoomDoor.h"
#include "Game/TowerDefense/TdTurret.h"
#include "Helper/CharacterHelperTd.h"
#include "Helper/HeroHelper.h"
#include "Helper/ProgressConstants.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Game/Night/Windows/PopupPlayerWin.h"
#include "engine/core/Prefs.h"
#include "game/td/TdRunSupport.h"

namespace {

// The win windows open under the global canvas.
int winWindows() {
    // Without a canvas no window can be open, so the count is 0. Windows that are closing or
    // hidden are left out, which lets a test tell one result window from two.
    engine::Transform* canvas = CanvasGlobal::instanceTransform();
    if (!canvas) return 0;
    int n = 0;
    for (PopupPlayerWin* w : canvas->gameObject()->getComponentsInChildren<PopupPlayerWin>())
        n += !w->gameObject()->isDestroying() && w->gameObject()->activeInHierarchy();
    return n;
}

using tdtest::TdRunTest;
using tdtest::wave;

// The length of one frame, matching the 60 frames per second that runUntil() assumes. Tolerances
// are given in steps because conditions are checked once per frame.
constexpr float STEP = 1.f / 60;

// The hero a run plays is the one stored for this mode, whatever the citadel's hero is; an id the
// mode's table lacks plays the free hero.
struct StoredHero {
    // The id written to the preferences, and the id the run is expected to play.
    int32_t stored, plays;
};

// Adds the parameter to the shared run fixture, so each stored id gets a set-up and a world of its
// own.
class TdRunHeroTest : public TdRunTest, public ::testing::WithParamInterface<StoredHero> {};

TEST_P(TdRunHeroTest, TheRunPlaysTheStoredTowerDefenceHero) {
    const StoredHero k = GetParam();
    // The order matters: the id is stored first, then init() reads it, and only then is the run
    // built with it.
    engine::Prefs::setInt(std::string(ProgressText::KEY_TD_CHARACTER_CURRENT), k.stored);
    CharacterHelperTd::init();
    // If both modes had the same hero, the test would pass even when the run took the wrong one.
    ASSERT_NE(HeroHelper::currentPlayerId(), k.plays) << "the citadel's hero must differ to tell the two apart";
    startRun({wave(1, 1, 1e6, 1, 1.f)});
    frames(2);
    ASSERT_NE(TdPlayer::main(), nullptr) << "the run has its player";
    ASSERT_NE(TdPlayer::main()->playerInfo(), nullptr);
    EXPECT_EQ(TdPlayer::main()->playerInfo()->id, k.plays);
    EXPECT_EQ(TdController::mainPlayerId, k.plays);
}

// 6 is an id the mode knows and plays as itself, while 99 falls back to the default. The name
// function yields Stored6 and Stored99, as test names must be unique and hold no odd characters.
INSTANTIATE_TEST_SUITE_P(StoredIds, TdRunHeroTest,
                         ::testing::Values(StoredHero{6, 6}, StoredHero{99, CharacterHelperTd::DEFAULT_CHARACTER_ID}),
                         [](const auto& info) { return "Stored" + std::to_string(info.param.stored); });

TEST_F(TdRunTest, ThePlayerTakesTheBedWhenTheRunBeginsAndThePreparationCountsDown) {
    // Must exist before the run starts, or the spawning event would be missed. It registers itself
    // as a listener and leaves again when it goes out of scope.
    tdtest::IntEvents events;
    startRun({wave(1, 1, 1e6, 1, 1.f)});
    frames(2);
    ASSERT_NE(TdPlayer::main(), nullptr);
    EXPECT_EQ(controller->gameState, GameStateVessim::Playing);
    // The whole list is compared, so an extra event or a battle that starts too early fails too.
    EXPECT_EQ(events.heard, std::vector<int>{GameEvent::PLAYERS_SPAWNED});
    EXPECT_EQ(TdPlayer::main()->room(), nullptr) << "not in bed before the run begins";
    runToBed();
    EXPECT_EQ(events.heard, (std::vector<int>{GameEvent::PLAYERS_SPAWNED, GameEvent::BATTLE_STARTED}));
    EXPECT_EQ(TdPlayer::main()->tileBed(), room()->tileBed.get());
    // The door and the bed take two of the room's tiles; the others are free to build on.
    EXPECT_EQ(room()->emptyTileCount(), static_cast<int32_t>(room()->listTile.size()) - 2);
    EXPECT_NEAR(controller->prepairationTime(), 20.f, 2 * STEP);

    // A pause holds the countdown; the clock has not started.
    seconds(5);
    // About 15 of the 20 s are left here. The three paused seconds must not count, so five more
    // seconds bring it to about 10.
    const float left = controller->prepairationTime();
    controller->pauseGame();
    seconds(3);
    EXPECT_FLOAT_EQ(controller->prepairationTime(), left);
    controller->resumeGame();
    EXPECT_EQ(events.heard.back(), GameEvent::GAME_RESUMED);
    seconds(5);
    EXPECT_NEAR(controller->prepairationTime(), left - 5, 2 * STEP);
    // The run clock stays at 0 during the whole preparation, which is what runToWaves() relies on
    // when it waits for a value above 0.
    EXPECT_EQ(controller->elapsedTime(), 0.f);
}

TEST_F(TdRunTest, WavesStartAtZeroThirtyFiveAndSeventyAndAPauseHoldsClockAndSpawning) {
    // The middle wave has five monsters over 10 s, so some are still queued when the pause comes.
    // The 1e6 hit points keep the first wave's monster alive for the count below.
    startRun({wave(1, 1, 1e6, 1, 1.f), wave(5, 10, 1e6, 1, 1.f), wave(1, 1, 1e6, 1, 1.f)});
    std::vector<float> starts;
    int32_t seen = 0;
    ASSERT_TRUE(runUntil([&] {
        // The next wave's index moves on when a wave starts, so a change marks the start and the
        // clock is noted in that same frame.
        if (controller->nextWaveIndex() > seen) {
            seen = controller->nextWaveIndex();
            starts.push_back(controller->elapsedTime());
        }
        // Pause for 4 s once the second wave has spawned its first monster.
        if (seen == 2 && controller->listMonsterAlive.size() == 2 && !controller->isPausing() && starts.size() == 2) {
            // Two are alive: the first wave's monster and the first of the second wave. The frames
            // of the pause run inside the condition itself, so they are not taken from
            // runUntil()'s own limit.
            const float clock = controller->elapsedTime();
            const int32_t queued = controller->queuingMonsterCount();
            controller->pauseGame();
            seconds(4);
            EXPECT_FLOAT_EQ(controller->elapsedTime(), clock);
            EXPECT_EQ(controller->queuingMonsterCount(), queued);
            EXPECT_EQ(controller->listMonsterAlive.size(), 2u);
            controller->resumeGame();
            starts.push_back(-1);  // marks the pause as done
        }
        return seen == 3;
    }, 140));
    // The entries are the starts near 0 and 35, the -1 of the pause, and the start near 70. That
    // is why the third wave is read at index 3.
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_LT(starts[0], 2 * STEP) << "wave 0 in the first frame of the clock";
    EXPECT_GE(starts[1], 35.f);
    EXPECT_LT(starts[1], 35.f + 2 * STEP);
    // Had the four paused seconds counted on the clock while spawning stood still, this start
    // would fall near 74.
    EXPECT_GE(starts[3], 70.f);
    EXPECT_LT(starts[3], 70.f + 2 * STEP);
    EXPECT_TRUE(controller->isSpawnedLastWave());
    EXPECT_EQ(controller->nextWaveTime(), 105.f) << "the last start time + 35";
}

TEST_F(TdRunTest, MonstersWalkToTheDoorAndAreSentBackToTheirPortal) {
    // A speed of 2 brings the monster to the door soon, and a damage of 50 is easy to tell from
    // the door's regeneration.
    startRun({wave(1, 1, 1e6, 50, 2.f)});
    runToWaves();
    ASSERT_EQ(controller->listMonsterAlive.size(), 1u);
    TdMonster* monster = controller->listMonsterAlive[0].get();
    TdRoomDoor* door = room()->door();
    ASSERT_NE(door, nullptr);
    // Kept to measure the first hit. The door may regenerate between that hit and the reading,
    // hence the allowance of half a percent below.
    const double full = door->hp();
    ASSERT_TRUE(runUntil([&] { return door->hp() < full; }, 30)) << "the monster reached the door";
    EXPECT_NEAR(door->hp(), full - 50, 0.005 * full + 1e-9) << "at most one regeneration tick beside the hit";
    const engine::Vector3 p = monster->transform()->position();
    EXPECT_NEAR(p.x, 0.f, 0.01f);
    EXPECT_NEAR(p.y, -8.5f, 0.01f) << "banished to its portal";
    // 50 plus a tenth of 50 is 55, and this is also what the second hit has to take from the door.
    EXPECT_NEAR(monster->stat.damage, 55.0, 1e-5) << "each banish adds a tenth of the base damage";
    // It stands 0.5 s, then walks the whole way again and meets the door once more.
    seconds(0.4f);
    // 0.4 s is still within the half second of standing, so the monster has not left the portal.
    EXPECT_NEAR(monster->transform()->position().y, -8.5f, 0.01f);
    double before = door->hp(), drop = 0;
    ASSERT_TRUE(runUntil([&] {
        // The door regenerates between hits, so a comparison with the full value would be off.
        // Comparing with the previous frame isolates the one drop.
        if (door->hp() < before) drop = before - door->hp();
        before = door->hp();
        return drop > 0;
    }, 30));
    EXPECT_NEAR(drop, 55.0, 1e-5);
}

TEST_F(TdRunTest, WinningOpensTheWinWindowThreeSecondsLaterAndRaisesTheReachedLevelOnce) {
    // With the stored value gone, init() starts at level 1, so the rise to 4 can come only from
    // this win.
    engine::Prefs::deleteKey(TdLevelHelper::KEY_REACHED);
    TdLevelHelper::init();
    // Replaces the map id set in SetUp() and has to come before the end of the run: winning map 3
    // raises the reached level to 3 + 1 = 4.
    TdController::gameplayMapId = 3;
    startRun({wave(2, 1, 1e6, 1, 0.5f)});
    runToWaves();
    ASSERT_TRUE(runUntil([&] { return controller->listMonsterAlive.size() == 2; }, 5));
    // 1e7 is ten times the monster's hit points. A killed monster leaves the list, so index 0
    // names the second one on the next call.
    controller->listMonsterAlive[0]->takeDamage(1e7);
    EXPECT_NE(controller->gameState, GameStateVessim::Ended);
    controller->listMonsterAlive[0]->takeDamage(1e7);
    EXPECT_EQ(controller->gameState, GameStateVessim::Ended);
    EXPECT_EQ(controller->killedMonsterCount(), 2);
    // 2.9 s is just before the three seconds are up and 0.2 s more is just after. The reached
    // level is raised together with the window, not at the kill.
    seconds(2.9f);
    EXPECT_EQ(winWindows(), 0);
    EXPECT_EQ(TdLevelHelper::reached(), 1);
    seconds(0.2f);
    EXPECT_EQ(winWindows(), 1);
    EXPECT_EQ(TdLevelHelper::reached(), 4);
    EXPECT_EQ(engine::Prefs::getInt(TdLevelHelper::KEY_REACHED), 4) << "stored at once";
    // The ended run goes on receiving frames; they must not open a second window.
    seconds(5);
    EXPECT_EQ(winWindows(), 1) << "one result";
    EXPECT_GT(controller->elapsedTime(), 0.f);
}

TEST_F(TdRunTest, TheReachedLevelIsNeverLoweredAndLevelsPastTheLastMapStayLocked) {
    engine::Prefs::setInt(TdLevelHelper::KEY_REACHED, 1);
    TdLevelHelper::init();
    struct Case {
        int32_t raiseTo, expected;
    };
    // Each case starts from the result of the one before: after 2 a request for 1 changes nothing,
    // and after 9 a request for 5 changes nothing.
    for (const Case& k : {Case{2, 2}, Case{1, 2}, Case{9, 9}, Case{5, 9}, Case{14, 14}}) {
        TdLevelHelper::setReachedLevel(k.raiseTo);
        EXPECT_EQ(TdLevelHelper::reached(), k.expected);
    }
    EXPECT_FALSE(TdLevelHelper::isLocked(13));
    EXPECT_TRUE(TdLevelHelper::isLocked(14)) << "level 14 stays locked whatever is reached";
    // After the restart init() has to read the level back from the preferences, so this shows that
    // it was stored and not merely held in memory.
    h.restart();
    TdLevelHelper::init();
    EXPECT_EQ(TdLevelHelper::reached(), 14) << "kept across a restart";
    engine::Prefs::deleteKey(TdLevelHelper::KEY_REACHED);
    TdLevelHelper::init();
    // With nothing stored the reached level is 1, which opens level 1 and keeps level 2 locked.
    EXPECT_EQ(TdLevelHelper::reached(), 1);
    EXPECT_FALSE(TdLevelHelper::isLocked(1));
    EXPECT_TRUE(TdLevelHelper::isLocked(2));
}

TEST_F(TdRunTest, IncomePaysBedOresAndEnergyOnceASecondButNotWhilePaused) {
    startRun({wave(1, 1, 1e6, 1, 0.1f)});
    runToBed();
    TdPlayer* p = TdPlayer::main();
    tile(2)->initItem(p, TdRoomItemType::OreCopper, 0);
    tile(3)->initItem(p, TdRoomItemType::EnergyTower, 0);
    // Expected amounts come from the item table, so a change of balance does not break the test.
    const int64_t bed = controller->getItemAsset(TdRoomItemType::Bed, 0)->effectValue;
    const int64_t ore = controller->getItemAsset(TdRoomItemType::OreCopper, 0)->effectValue;
    const int64_t energy = controller->getItemAsset(TdRoomItemType::EnergyTower, 0)->effectValue;
    seconds(0.5f);  // between two ticks
    // Taken half a second away from a tick, so the five seconds that follow hold exactly five
    // ticks and frame rounding cannot add or lose one.
    const int64_t gold0 = p->gold(), energy0 = p->energy();
    seconds(5);
    EXPECT_EQ(p->gold() - gold0, 5 * (bed + ore));
    EXPECT_EQ(p->energy() - energy0, 5 * energy);
    controller->pauseGame();
    seconds(3);
    EXPECT_EQ(p->gold() - gold0, 5 * (bed + ore)) << "ticks during a pause are skipped";
    controller->resumeGame();
    // A disabled building earns nothing; the bed always pays.
    tile(2)->item->isDisabling = true;
    // A new starting amount is taken after the ore is disabled, so the two ticks that follow must
    // pay the bed's share alone.
    const int64_t gold1 = p->gold();
    seconds(2);
    EXPECT_EQ(p->gold() - gold1, 2 * bed);
}

TEST_F(TdRunTest, ATurretKillsAWalkingMonsterFirstShootingHalfAnIntervalAfterAcquiringIt) {
    // Only 60 hit points, so that the turret can finish the monster well within the limit.
    startRun({wave(1, 1, 60, 1, 0.8f)});
    runToBed();
    // The tile nearest the door, inside the room.
    tile(2)->initItem(TdPlayer::main(), TdRoomItemType::Turret, 0);
    auto* turret = dynamic_cast<TdTurret*>(tile(2)->item.get());
    ASSERT_NE(turret, nullptr);
    runToWaves();
    TdMonster* monster = controller->listMonsterAlive.at(0).get();
    // The monster may be gone once it is killed, so the condition below tests this reference
    // before each use and does not rely on the raw pointer.
    const engine::Ref<TdMonster> ref(monster);
    // -1 stands for not yet seen. Each time is written once, in the first frame where its
    // condition holds.
    float inRangeAt = -1, firstShotAt = -1;
    ASSERT_TRUE(runUntil([&] {
        if (inRangeAt < 0 && ref && turret->isTargetValid(ref.get())) inRangeAt = controller->elapsedTime();
        if (firstShotAt < 0 && turret->shotCount > 0) firstShotAt = controller->elapsedTime();
        return !ref || !ref->isAlive();
    }, 60));
    ASSERT_GE(inRangeAt, 0.f);
    const float delay = firstShotAt - inRangeAt;
    // The turret looks for targets only every SEARCH_PERIOD, so acquiring can lag behind the
    // monster's entry by up to that long. With an interval of 1 s the shot comes 0.5 s after
    // acquiring, and so 0.5 s to 0.5 s plus that period after entry, give or take frames.
    EXPECT_GE(delay, turret->attackInterval * 0.5f - STEP);
    EXPECT_LE(delay, turret->attackInterval * 0.5f + TdTurret::SEARCH_PERIOD + 2 * STEP);
    EXPECT_EQ(controller->killedMonsterCount(), 1);
}

// Turret levels have no top but projectile pools exist per authored level: a turret past the last
// pool shoots from it.
TEST_F(TdRunTest, ATurretPastTheLastProjectilePoolShootsFromTheLastPool) {
    startRun({wave(1, 1, 1e6, 1, 0.8f)});
    const auto& pools = controller->listTurretProjectilePooler;
    // With a single pool, the last one could not be told from the first.
    ASSERT_GE(pools.size(), 2u);
    const int32_t last = static_cast<int32_t>(pools.size()) - 1;
    struct Case {
        int32_t level, pool;
    };
    // A level inside the range takes its own pool and a higher one is held at the last. INT32_MAX
    // shows that the choice does not overflow.
    for (const Case& k : {Case{0, 0}, Case{last, last}, Case{last + 1, last}, Case{INT32_MAX, last}})
        EXPECT_EQ(controller->getTurretProjectilePooler(k.level), pools[static_cast<size_t>(k.pool)].get()) << "level " << k.level;

    runToBed();
    tile(2)->initItem(TdPlayer::main(), TdRoomItemType::Turret, last + 3);
    auto* turret = dynamic_cast<TdTurret*>(tile(2)->item.get());
    ASSERT_NE(turret, nullptr);
    // The tile keeps the real level; just the choice of pool is held back.
    ASSERT_EQ(tile(2)->level, last + 3);
    runToWaves();
    ASSERT_TRUE(runUntil([&] { return turret->shotCount > 0; }, 60));
    // The wait ends in the frame of the first shot, so one projectile is active, and every other
    // pool must have none.
    for (size_t i = 0; i < pools.size(); ++i) {
        int32_t flying = 0;
        for (const auto& go : pools[i]->pooled()) flying += go && go->activeSelf() ? 1 : 0;
        EXPECT_EQ(flying, static_cast<int32_t>(i) == last ? 1 : 0) << "pool " << i;
    }
}

}  // namespace
