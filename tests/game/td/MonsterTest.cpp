// A tower-defence monster's own rules on the run clock: hits and death, rebirth and invincibility,
// the stun that only ever extends, the refrigerator's slow that never stacks and always ends on
// time, the pause events (a stunned monster stays put on a resume), and the walker's target object
// that goes with its monster.
#include <string>

#include "Game/TowerDefense/TdMonsterBot.h"
#include "game/td/TdRunSupport.h"

namespace {

using tdtest::TdRunTest;
using tdtest::wave;

class TdMonsterTest : public TdRunTest {
protected:
    // A run under way with one slow, sturdy monster on the map.
    TdMonster* monsterOnTheMap() {
        startRun({wave(1, 1, 1000, 1, 0.5f)});
        runToWaves();
        EXPECT_EQ(controller->listMonsterAlive.size(), 1u);
        return controller->listMonsterAlive.empty() ? nullptr : controller->listMonsterAlive[0].get();
    }
};

TEST_F(TdMonsterTest, HitsDeathRebirthAndInvincibility) {
    TdMonster* m = monsterOnTheMap();
    ASSERT_NE(m, nullptr);
    m->takeDamage(400);
    EXPECT_DOUBLE_EQ(m->hp, 600);
    EXPECT_FLOAT_EQ(m->hpRate(), 0.6f);
    m->setRebirthOnce();
    m->takeDamage(600);
    EXPECT_TRUE(m->isAlive()) << "the first lethal hit heals to full instead";
    EXPECT_DOUBLE_EQ(m->hp, 1000);
    EXPECT_FALSE(m->hasRebirth());
    m->becomeInvincible4();
    m->takeDamage(5000);
    EXPECT_DOUBLE_EQ(m->hp, 1000) << "an invincible monster ignores hits";
}

TEST_F(TdMonsterTest, AHitEqualToTheHitPointsKillsOnceAndLaterHitsChangeNothing) {
    TdMonster* m = monsterOnTheMap();
    ASSERT_NE(m, nullptr);
    const engine::Ref<TdMonster> ref(m);
    m->takeDamage(1000);
    EXPECT_FALSE(m->isAlive());
    EXPECT_EQ(m->state, BossState::Die);
    EXPECT_EQ(controller->killedMonsterCount(), 1);
    m->takeDamage(10);
    m->die();
    EXPECT_EQ(m->hp, 0.0);
    EXPECT_EQ(controller->killedMonsterCount(), 1) << "a dead monster does not die twice";
    EXPECT_TRUE(controller->listMonsterAlive.empty());
    seconds(2.9f);
    EXPECT_TRUE(ref) << "kept for 3 s after death";
    seconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(TdMonsterTest, AStunOnlyEverExtendsAndRunsOnTheRunClock) {
    TdMonster* m = monsterOnTheMap();
    ASSERT_NE(m, nullptr);
    struct Case {
        float remaining;  // stun left when the new one is given
        int32_t given;
        float expectedLeft;
    };
    // A 5-s stun given with 8 s left changes nothing; with 2 s left it runs 5 s from now.
    for (const Case& k : {Case{8, 5, 8}, Case{2, 5, 5}, Case{0, 5, 5}}) {
        SCOPED_TRACE(k.remaining);
        if (k.remaining > 0) {
            m->causeStun(static_cast<int32_t>(k.remaining));
            EXPECT_TRUE(m->isStunned());
        }
        m->causeStun(k.given);
        EXPECT_NEAR(m->stunEndTime() - controller->elapsedTime(), k.expectedLeft, 0.02f);
        EXPECT_FALSE(m->isMovable());
        // A pause holds the stun: its end is on the run clock.
        controller->pauseGame();
        seconds(3);
        controller->resumeGame();
        EXPECT_FALSE(m->isMovable()) << "a resume leaves a stunned monster standing";
        seconds(k.expectedLeft - 0.2f);
        EXPECT_TRUE(m->isStunned());
        seconds(0.3f);
        EXPECT_FALSE(m->isStunned());
        EXPECT_TRUE(m->isMovable());
    }
}

TEST_F(TdMonsterTest, SlowsDoNotStackAndEndOnTimeEvenAfterABanish) {
    TdMonster* m = monsterOnTheMap();
    ASSERT_NE(m, nullptr);
    const float base = m->stat.speed;
    m->startSlow();
    EXPECT_FLOAT_EQ(m->stat.speed, base * 0.5f);
    seconds(2);
    m->startSlow();
    EXPECT_EQ(m->slowCount(), 2);
    EXPECT_FLOAT_EQ(m->stat.speed, base * 0.5f) << "two slows lower the speed once";
    // A banish stops the monster's own routines; the slows are timed apart from them.
    m->onBanish();
    seconds(4.1f);
    EXPECT_EQ(m->slowCount(), 1) << "the first slow ended after its 6 s";
    controller->pauseGame();
    seconds(5);
    controller->resumeGame();
    EXPECT_EQ(m->slowCount(), 1) << "a pause holds the slow";
    seconds(2.1f);
    EXPECT_EQ(m->slowCount(), 0);
    EXPECT_FLOAT_EQ(m->stat.speed, base) << "never slowed for good";
}

TEST_F(TdMonsterTest, ThreeBanishesRaiseTheDamageByThirtyPercent) {
    TdMonster* m = monsterOnTheMap();
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < 3; ++i) m->onBanish();
    EXPECT_NEAR(m->stat.damage, 1.3, 1e-6);
}

TEST_F(TdMonsterTest, ThePauseEventsStopAndFreeAMonster) {
    TdMonster* m = monsterOnTheMap();
    ASSERT_NE(m, nullptr);
    seconds(1);
    EXPECT_TRUE(m->isMovable());
    controller->pauseGame();
    EXPECT_FALSE(m->isMovable());
    const engine::Vector3 p = m->transform()->position();
    seconds(1);
    EXPECT_NEAR(m->transform()->position().y, p.y, 1e-4f) << "it stands while paused";
    controller->resumeGame();
    EXPECT_TRUE(m->isMovable());
    seconds(1);
    EXPECT_GT(m->transform()->position().y, p.y + 0.2f);
}

TEST_F(TdMonsterTest, NoTargetObjectOutlivesItsMonster) {
    startRun({wave(3, 1, 1000, 1, 0.5f)});
    runToWaves();
    ASSERT_TRUE(runUntil([&] { return controller->listMonsterAlive.size() == 3; }, 5));
    engine::Transform* parent = controller->listMonsterAlive[0]->transform()->parent();
    ASSERT_NE(parent, nullptr);
    const auto targetsLeft = [parent] {
        int32_t n = 0;
        for (int32_t i = 0; i < parent->childCount(); ++i) {
            const engine::GameObject* go = parent->getChild(i)->gameObject();
            n += !go->isDestroying() && go->name().starts_with(TdConstants::TARGET_NAME_PREFIX) ? 1 : 0;
        }
        return n;
    };
    std::vector<engine::Ref<engine::GameObject>> targets;
    for (const auto& m : controller->listMonsterAlive) {
        auto* bot = dynamic_cast<TdMonsterBot*>(m.get());
        ASSERT_NE(bot, nullptr);
        ASSERT_TRUE(bot->target) << "each walker heads for its own target";
        targets.emplace_back(bot->target.get());
    }
    EXPECT_EQ(targetsLeft(), 3);
    const auto alive = controller->listMonsterAlive;
    for (const auto& m : alive) m->takeDamage(1e7);
    seconds(3.2f);  // a dead monster is kept for 3 s
    for (const auto& t : targets) EXPECT_FALSE(t);
    EXPECT_EQ(targetsLeft(), 0);
}

}  // namespace
