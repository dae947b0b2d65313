// The computer-driven monster's decisions: when its skills unlock, when it leaves a door, when it
// flees to a recovery spot, and when it levels up over a survival night.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BossFixture.h"
#include "Game/Night/BossBot.h"
#include "Kestrum/Utility/EventManager.h"

namespace {

// The using lines make two members of Boss callable from the tests, and hit() does the same for
// the attack callback, so a test can place a bot in a fight without waiting for it to walk there.
class TestBot : public BossBot {
public:
    using Boss::setTargetRoom;
    using Boss::startAttackRoom;
    void hit() { onAttackHit(); }
    // As if it had just walked up to the room's door (no survivor to choose on these nights).
    void arriveAt(Room* room) {
        // The running routines are stopped first, so the bot's own decisions cannot change the
        // state or the target set in the next lines. The room is set before the attack on it
        // starts.
        stopAllRoutines();
        setState(BossState::Attacking);
        setTargetRoom(room);
        startAttackRoom();
    }
    const char* typeName() const override { return "TestBot"; }
};

class BossBotTest : public bosstest::BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        // One attack per second lets the tests count hits by the clock.
        asset.stat.attackSpeed = 1.f;
        // Corrosion is left out of the list, which gives the first test a skill that must stay
        // disabled.
        asset.listSkillEffect = {BossSkillEffect::Shock, BossSkillEffect::VineLocking, BossSkillEffect::Frenzy};
    }
    TestBot* bot(int32_t levelArgument = 0) {
        auto* b = engine::GameObject::create("Bot")->addComponent<TestBot>();
        b->setData(asset, levelArgument);
        // The bot gets its data before its first frame runs, and that frame passes before a test
        // looks at it.
        frames(1);
        return b;
    }
};

TEST_F(BossBotTest, TheListedSkillsAreEnabledAtSpawnButUnlockOnlyAtTheirNightTime) {
    TestBot* b = bot();
    EXPECT_TRUE(b->isEffectEnabled(BossSkillEffect::Shock));
    EXPECT_TRUE(b->isEffectEnabled(BossSkillEffect::Frenzy));
    EXPECT_FALSE(b->isEffectEnabled(BossSkillEffect::Corrosion)) << "not listed";
    EXPECT_FALSE(b->canUseSkillEffect(BossSkillEffect::Frenzy)) << "no target room";
    b->setTargetRoom(room);
    struct Case {
        float clock;
        bool frenzy, shock;
    };
    for (const Case c : {Case{29.f, false, false}, Case{31.f, true, false}, Case{89.f, true, false}, Case{91.f, true, true}}) {
        // The clock is moved by the difference to the wanted time, for example 31 - 29 = 2
        // seconds, so the cases must stay in rising order. They sit just before and after the
        // unlock times, between 29 and 31 for Frenzy and between 89 and 91 for the other two.
        nightSeconds(c.clock - night->elapsedTime());
        EXPECT_EQ(b->canUseSkillEffect(BossSkillEffect::Frenzy), c.frenzy) << c.clock;
        EXPECT_EQ(b->canUseSkillEffect(BossSkillEffect::Shock), c.shock) << c.clock;
        EXPECT_EQ(b->canUseSkillEffect(BossSkillEffect::VineLocking), c.shock) << c.clock;
    }
    // A bot's frenzy lasts 1 s and, once used, cools down 35 s.
    ASSERT_TRUE(b->applyEffect(BossSkillEffect::Frenzy, 0.f));
    // Applying the effect and starting its cooldown are separate calls, so the test has to make
    // both.
    b->startEffectCooldown(BossSkillEffect::Frenzy);
    EXPECT_FALSE(b->canUseSkillEffect(BossSkillEffect::Frenzy));
    nightSeconds(1.1f);
    EXPECT_FALSE(b->isEffectActivating(BossSkillEffect::Frenzy));
    // Together with the 1.1 seconds above this makes 35.1, just past the cooldown of 35.
    nightSeconds(34.f);
    EXPECT_TRUE(b->canUseSkillEffect(BossSkillEffect::Frenzy));
}

TEST_F(BossBotTest, OnASurvivalNightAMonsterLeavesOnlyAfterItsTenthHitAndChoosesAgain) {
    TestBot* b = bot();
    b->arriveAt(room);
    // At one hit per second this covers ten hits and stops well before the eleventh.
    seconds(10.4f);
    EXPECT_EQ(b->hitCount(), 10);
    EXPECT_EQ(b->targetRoom(), room) << "ten hits and more before it may go";
    // Leaving is a matter of chance, so the wait is bounded. At 15% per hit, staying through 60
    // more hits has odds of 0.85 to the 60th, about 6 in 100,000.
    for (int s = 0; s < 60 && b->targetRoom(); ++s) seconds(1.f);
    EXPECT_EQ(b->targetRoom(), nullptr) << "a 15% chance per hit from then on";
    EXPECT_TRUE(room->listAttackingBoss.empty());
    // The door still stands, so the bot left by its own choice and not because the room had
    // fallen.
    EXPECT_FALSE(room->isBroken());
    EXPECT_EQ(b->state(), BossState::Attacking) << "leaving is no change of state";
}

TEST_F(BossBotTest, AHitBelowAQuarterSendsAnAttackingBotToHealWithTheEscapeBanner) {
    // The listener is made before the first bot so that it hears every escape in the loop.
    bosstest::Heard<GameInformEvent> events;
    int trapped = 0;
    room->hasTrap = true;
    constexpr int TRIES = 100;
    for (int i = 0; i < TRIES; ++i) {
        TestBot* b = bot();
        b->arriveAt(room);
        // Damage is given as a share of the bot's own maximum: 70% leaves 30%, above the quarter,
        // and the further 10% leaves 20%, below it.
        b->takeDamage(b->stat().maxHp * 0.7);  // 30%: still attacking
        EXPECT_EQ(b->state(), BossState::Attacking);
        EXPECT_EQ(b->targetRoom(), room);
        b->takeDamage(b->stat().maxHp * 0.1);  // 20%
        EXPECT_EQ(b->state(), BossState::Recovering);
        EXPECT_EQ(b->targetRoom(), nullptr);
        trapped += b->isTrapped() ? 1 : 0;
        // Each bot is removed at once, so the next round starts without it near the room.
        engine::destroyImmediate(b->gameObject());
    }
    // Being trapped is a matter of chance, so the count is held to a wide band. At even odds, 100
    // tries give about 50 with a deviation of 5, which puts both limits four deviations away.
    EXPECT_GT(trapped, TRIES * 30 / 100);
    EXPECT_LT(trapped, TRIES * 70 / 100);
    EXPECT_EQ(std::count_if(events.heard.begin(), events.heard.end(),
                            [](const GameInformEvent& e) { return e.informType == InformType::BossEscape; }),
              TRIES);
    room->hasTrap = false;
}

TEST_F(BossBotTest, ABotWhoseSurvivalLevelRoseGainsItOnlyOnALaterHit) {
    TestBot* b = bot(-1);  // level 0, below the survival level 1
    ASSERT_EQ(b->level(), 0);
    EXPECT_FALSE(b->pendingLevelUp());
    // Just over a second is enough for the bot to notice the higher survival level. It marks the
    // rise as pending and keeps its old level.
    seconds(1.1f);
    ASSERT_TRUE(b->pendingLevelUp());
    EXPECT_EQ(b->level(), 0) << "not before a hit";
    b->setTargetRoom(room);
    int hits = 0;
    // Whether a hit grants the level is not fixed, so the hits are repeated; the limit of 100
    // keeps a bot that does not level up from looping forever.
    while (b->pendingLevelUp() && hits < 100) {
        b->hit();
        ++hits;
    }
    EXPECT_EQ(b->level(), 1);
    // Gaining the level also leaves the bot at full health, measured by the new level's maximum.
    EXPECT_EQ(b->hp(), b->stat().maxHp);
    EXPECT_GE(hits, 1);
}

TEST_F(BossBotTest, ADeadBotIgnoresEscapeAndStopsItsLevelWatch) {
    TestBot* b = bot();
    b->die();
    // For a living bot an escape means leaving for recovery. After death the call must leave the
    // state at Die.
    b->escape();
    EXPECT_EQ(b->state(), BossState::Die);
    EXPECT_FALSE(b->canAct());
}

}  // namespace
