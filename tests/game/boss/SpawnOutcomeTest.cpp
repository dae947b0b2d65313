// A survival night with its monsters: the spawn timers, the level of a monster spawned in the first
// minute and after it, and how the monsters end the night: the last kill wins, dawn wins, the
// user's death loses, and a night never has a second result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/WindowRequests.h"
#include "Game/Night/Boss.h"
#include "Game/Night/PlayerMain.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimCitadelSettings.h"
#include "Game/Shared/WinningReason.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Game/Night/Windows/PopupPlayerLose.h"
#include "Game/Night/Windows/PopupPlayerWin.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "support/Headless.h"

namespace {

// Result windows of class W open under the global canvas.
template <class W>
std::vector<W*> shown() {
    // Empty when there is no global canvas. Windows being destroyed or inactive are skipped, since
    // they can still hang under the canvas without being open.
    std::vector<W*> open;
    engine::Transform* canvas = CanvasGlobal::instanceTransform();
    if (!canvas) return open;
    for (W* w : canvas->gameObject()->getComponentsInChildren<W>())
        if (!w->gameObject()->isDestroying() && w->gameObject()->activeInHierarchy()) open.push_back(w);
    return open;
}
int wins() { return static_cast<int>(shown<PopupPlayerWin>().size()); }
int losses() { return static_cast<int>(shown<PopupPlayerLose>().size()); }
WinningReason winReason() {
    const auto open = shown<PopupPlayerWin>();
    // With no window open this also answers DefeatBosses, so the tests assert that wins() is 1
    // before they trust the reason.
    return open.empty() ? WinningReason::DefeatBosses : open.front()->winningReason();
}

class SpawnOutcomeTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        // The mode, map and survivor are static run settings, so they are set before the
        // controller is created below.
        RunEntry::nightPlayMode = PlayMode::Suvival;
        RunEntry::nightMapId = 1;
        RunEntry::nightMainPlayerId = 5;
        RunEntry::nightBotPlayerIds.clear();
        windowtest::placeGlobalCanvas();
        session = engine::GameObject::create("Session")->addComponent<SessionRecorder>();
        engine::GameObject* cam = engine::GameObject::create("Main Camera");
        cam->setTag(engine::Camera::kMainCameraTag);
        // The dawn test relies on this depth: the camera moves to the monster in x and y but keeps
        // z at -10.
        cam->transform()->setPosition({0.f, 0.f, -10.f});
        cam->addComponent<engine::Camera>();
        const auto settings = ResourceLoader::loadValid<VessimCitadelSettings>(VessimCitadelSettings::PATH);
        night = engine::GameObject::create("Night")->addComponent<VessimCitadelController>(settings.value_or(VessimCitadelSettings{}));
        ASSERT_TRUE(night->survivalAsset());
        // The tests read timers[0] and timers[1] without checking, so a stage with fewer than two
        // stops here.
        ASSERT_GE(night->survivalAsset()->listBossTimer.size(), 2u);
        timers = night->survivalAsset()->listBossTimer;
    }

    // Frames until the first clock frame has run (with spawning as `spawning` says).
    void underway(bool spawning = true) {
        // Taken away before any frame runs, so that not even the first clock frame can spawn a
        // monster.
        if (!spawning) night->spawnCheck = nullptr;
        // The limit of 2,400 frames turns a clock that never starts into a failed assertion rather
        // than an endless loop.
        for (int i = 0; i < 40 * 60 && night->elapsedTime() <= 0.f; ++i) frames(1);
        ASSERT_GT(night->elapsedTime(), 0.f);
    }
    void clockTo(float t) {
        // Stops on the first frame at or past t, so it may overshoot by part of a frame, and does
        // nothing if t has passed. Reaching the frame limit is not reported; tests check the time
        // where it matters.
        for (int i = 0; i < 1000 * 60 && night->elapsedTime() < t; ++i) frames(1);
    }
    Boss* alive(size_t i) const { return night->listBossAlive().at(i).get(); }
    // Ten times the maximum through the ordinary damage path, so the kill is counted as in play.
    // The monster leaves listBossAlive at once, which shifts the indices alive() takes.
    static void kill(Boss* b) { b->takeDamage(b->stat().maxHp * 10); }
    void spawnOn() {
        VessimCitadelController* c = night;
        // Restores the check that underway(false) removed. The captured pointer is to the
        // controller that holds the callback.
        night->spawnCheck = [c] { c->checkBossSpawning(); };
    }
    // The user's survivor as a touchable body at `at`.
    PlayerMain* user(engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::create("User");
        go->setTag(GameConfig::TAG_PLAYER);
        go->transform()->setPosition(at);
        go->addComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
        auto* area = go->addComponent<engine::CircleCollider2D>();
        area->setRadius(0.3f);
        area->setIsTrigger(true);
        return go->addComponent<PlayerMain>();
    }

    SessionRecorder* session = nullptr;
    VessimCitadelController* night = nullptr;
    std::vector<BossSpawningTimer> timers;
};

// ---- the timers -------------------------------------------------------------------------------

TEST_F(SpawnOutcomeTest, TheFirstMonsterComesAtOnceAndTheNextAsSoonAsNoneIsAlive) {
    underway();
    ASSERT_EQ(night->listBossAlive().size(), 1u) << "nothing was alive on the first clock frame";
    EXPECT_EQ(night->bossWaveIndex(), 1);
    EXPECT_EQ(night->mapBossCounter().at(timers[0].bossId), BossCounter(1, 0));
    EXPECT_TRUE(alive(0)->isAlive());

    clockTo(50.f);
    EXPECT_EQ(night->listBossAlive().size(), 1u) << "the second waits while the first lives";
    kill(alive(0));
    EXPECT_TRUE(night->listBossAlive().empty());
    EXPECT_EQ(night->killedBossCount(), 1);
    // The kill itself spawns nothing; the next frame's check finds nobody alive and brings the
    // second monster early.
    frames(1);
    ASSERT_EQ(night->listBossAlive().size(), 1u) << "long before its time";
    EXPECT_LT(night->elapsedTime(), timers[1].time);
    EXPECT_EQ(night->bossWaveIndex(), 2);
}

TEST_F(SpawnOutcomeTest, WhileTheFirstLivesTheSecondComesOnTheFirstFrameAfterItsTime) {
    underway();
    clockTo(timers[1].time - 0.1f);
    while (true) {
        frames(1);
        if (night->elapsedTime() > timers[1].time) break;
        // Checked only while the clock is not past the timer, so a monster arriving at exactly its
        // time would fail too.
        EXPECT_EQ(night->listBossAlive().size(), 1u) << "not up to its time itself";
    }
    EXPECT_EQ(night->listBossAlive().size(), 2u);
    // 0.02 s is little more than one frame at 60 per second, so the spawn may not lag behind.
    EXPECT_LT(night->elapsedTime(), timers[1].time + 0.02f);
}

TEST_F(SpawnOutcomeTest, TwoDueTimersSpawnOnTwoFramesOneAfterTheOther) {
    underway(false);
    // Past the second time, so both timers are due when checking starts; each check still uses up
    // only one.
    clockTo(timers[1].time + 5.f);
    spawnOn();
    frames(1);
    EXPECT_EQ(night->listBossAlive().size(), 1u);
    frames(1);
    EXPECT_EQ(night->listBossAlive().size(), 2u);
    EXPECT_EQ(night->bossWaveIndex(), 2);
    frames(5);
    EXPECT_EQ(night->listBossAlive().size(), 2u) << "the timers are used up";
}

TEST_F(SpawnOutcomeTest, AMonsterSpawnedBeforeTheFirstMinuteGetsNoExtraLevelAndOneAtItGetsOne) {
    underway(false);
    // Leaves a margin for the frame that overshoots, so the clock is still under 60 s; the
    // assertion below makes sure.
    clockTo(59.89f);
    ASSERT_LT(night->elapsedTime(), 60.f);
    EXPECT_EQ(night->survivalSpawnLevel(), 0);
    Boss* early = night->spawnBoss(1, night->survivalSpawnLevel());
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->level(), Boss::getSurvivalLevel());
    // The minute itself already counts: the first frame at or past 60 s gives level 1, on top of
    // the survival base level.
    clockTo(60.f);
    EXPECT_EQ(night->survivalSpawnLevel(), 1);
    Boss* late = night->spawnBoss(1, night->survivalSpawnLevel());
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->level(), 1 + Boss::getSurvivalLevel());
    EXPECT_EQ(night->mapBossCounter().at(1).count, 2);
}

TEST_F(SpawnOutcomeTest, AMonsterOfNoRecordOrTemplateIsNotSpawnedAndNotCounted) {
    underway(false);
    EXPECT_EQ(night->spawnBoss(999, 0), nullptr);
    EXPECT_TRUE(night->listBossAlive().empty());
    // count() does not insert, so this also shows that the failed spawn left no empty entry in the
    // map.
    EXPECT_EQ(night->mapBossCounter().count(999), 0u);
}

// ---- the outcome ------------------------------------------------------------------------------

TEST_F(SpawnOutcomeTest, TheLastKillWinsThreeSecondsLaterAndDawnAddsNothing) {
    underway();
    kill(alive(0));
    frames(1);
    ASSERT_EQ(night->listBossAlive().size(), 1u);
    EXPECT_EQ(night->gameState(), GameStateVessim::Playing);
    // The second of the two kills brings the count to the total. The state changes at once, but
    // the window opens only 3 s later: none at 2.9 s, one at 3.1 s.
    kill(alive(0));
    EXPECT_EQ(night->killedBossCount(), night->totalBosses());
    EXPECT_EQ(night->gameState(), GameStateVessim::Ended);
    EXPECT_FLOAT_EQ(night->getCompletePercent(), 1.f);
    seconds(2.9f);
    EXPECT_EQ(wins(), 0);
    seconds(0.2f);
    ASSERT_EQ(wins(), 1);
    EXPECT_EQ(winReason(), WinningReason::DefeatBosses);
    // Six seconds past dawn also covers the 4 s that a dawn win takes to show its window.
    clockTo(static_cast<float>(night->survivalAsset()->duration) + 6.f);
    EXPECT_EQ(wins(), 1) << "dawn opens no second window";
    EXPECT_EQ(session->completedGameCount(), 1);
}

TEST_F(SpawnOutcomeTest, DawnShowsTheLastMonsterKillsEveryoneAndWinsFourSecondsLater) {
    underway();
    clockTo(timers[1].time + 1.f);
    ASSERT_EQ(night->listBossAlive().size(), 2u);
    const engine::Vector3 last = alive(1)->transform()->position();
    // The dawn kills drop both monsters from the alive list, so they are held here to be looked at
    // afterwards.
    const engine::Ref<Boss> first(alive(0)), second(alive(1));
    clockTo(static_cast<float>(night->survivalAsset()->duration));
    frames(1);
    EXPECT_EQ(night->gameState(), GameStateVessim::Ended);
    // The dead bodies stay for 3 s, so both references must still hold one frame after dawn.
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->isAlive());
    EXPECT_FALSE(second->isAlive());
    const engine::Vector3 cam = engine::Camera::main()->transform()->position();
    EXPECT_FLOAT_EQ(cam.x, last.x);
    EXPECT_FLOAT_EQ(cam.y, last.y);
    EXPECT_FLOAT_EQ(cam.z, -10.f);
    seconds(4.1f);
    ASSERT_EQ(wins(), 1) << "the dawn kills do not add a second win";
    EXPECT_EQ(winReason(), WinningReason::Timeup);
    EXPECT_EQ(losses(), 0);
}

TEST_F(SpawnOutcomeTest, AMonsterTouchingTheUsersSurvivorKillsItAndTheNightIsLostOnce) {
    underway();
    Boss* monster = alive(0);
    PlayerMain* survivor = user(monster->transform()->position());
    // Dying destroys the survivor's object, which turns this reference false; the raw pointer
    // would tell nothing.
    const engine::Ref<Player> held(survivor);
    frames(3);
    EXPECT_FALSE(held) << "killed on contact";
    EXPECT_EQ(night->gameState(), GameStateVessim::Ended);
    EXPECT_TRUE(night->isPausing());
    // The night is paused, yet the losing window still has to open, so its delay does not depend
    // on the night's clock.
    seconds(1.1f);
    EXPECT_EQ(losses(), 1);
    // Whatever dies later, the night stays lost.
    night->resumeGame();
    kill(monster);
    // Longer than the 3 s a win by kills takes, so a late win window would have shown up by now.
    seconds(4.f);
    EXPECT_EQ(wins(), 0);
    EXPECT_EQ(losses(), 1);
    EXPECT_EQ(session->lastGameResult(), GameResult::Lose);
}

TEST_F(SpawnOutcomeTest, ADyingMonsterTouchingTheUserAfterDawnKeepsTheWin) {
    underway();
    clockTo(static_cast<float>(night->survivalAsset()->duration) - 0.5f);
    // A copy, not a reference: the list itself loses the monsters when dawn kills them.
    const std::vector<engine::Ref<Boss>> bodies = night->listBossAlive();
    ASSERT_FALSE(bodies.empty());
    clockTo(static_cast<float>(night->survivalAsset()->duration));
    frames(1);
    ASSERT_EQ(night->gameState(), GameStateVessim::Ended);
    // The bodies lie there for 3 s: walk right into one.
    ASSERT_TRUE(bodies.front());
    EXPECT_FALSE(bodies.front()->isAlive());
    // Placed only after dawn, right on the body, so the one possible contact is with a dead
    // monster.
    PlayerMain* survivor = user(bodies.front()->transform()->position());
    const engine::Ref<Player> held(survivor);
    frames(10);
    EXPECT_TRUE(held) << "a dead monster kills nobody";
    // Even a death of the user after dawn loses nothing.
    survivor->die();
    // Waits out the 4 s before the dawn window, so a loss caused by the survivor's death would
    // have had time to replace the win.
    seconds(4.5f);
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(losses(), 0);
    EXPECT_EQ(session->lastGameResult(), GameResult::Win);
}

}  // namespace
