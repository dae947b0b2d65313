// The monster on its own: stats from the level table and the buffs, the attack rhythm, damage taken
// (sealing pot, mirror, rebirth, invincibility), death, the timed skill effects and the reaper cards.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BossFixture.h"
#include "Game/Night/Boss.h"
#include "Helper/BossHelper.h"
#include "Helper/BossLevelStat.h"
#include "Kestrum/Utility/EventManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// A monster whose walking plans the test makes: it opens the operations its subclasses use.
class TestBoss : public Boss {
public:
    using Boss::setTargetRoom;
    using Boss::startAttackRoom;
    // Goes up by one for each call of the hit hook, so the tests can time single hits. The rhythm
    // test checks it against the monster's own hitCount().
    int hits = 0;
    const char* typeName() const override { return "TestBoss"; }

protected:
    // Only counts and does not call the base version. The door still loses hp in the rhythm test,
    // so the damage does not depend on this hook.
    void onAttackHit() override { ++hits; }
};

class BossTest : public bosstest::BossFixture {
protected:
    // The attack speed has to be in the asset before boss() hands it to setData; a test that wants
    // another amplifier likewise sets it first.
    void SetUp() override {
        BossFixture::SetUp();
        asset.stat.attackSpeed = 0.5f;  // a hit every 2 s
    }

    // Builds a monster whose level() is the argument. The kinematic body and the trigger collider
    // go on before the monster component. The game object owns the result, so tests that build
    // many in a loop destroy each one through its gameObject().
    TestBoss* boss(int32_t level = 1) {
        auto* go = engine::GameObject::create("Monster");
        go->addComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
        go->addComponent<engine::CircleCollider2D>()->setIsTrigger(true);
        auto* b = go->addComponent<TestBoss>();
        // The survival base level is added to the argument: take it back out.
        b->setData(asset, level - Boss::getSurvivalLevel());
        return b;
    }
};

// ---- stats -------------------------------------------------------------------------------------

TEST_F(BossTest, StatsComeFromTheLevelTableTimesTheAmplifierInSinglePrecision) {
    asset.amplifier = 0.9f;
    TestBoss* b = boss(3);
    // Rows count from zero while levels count from one: level 3 reads row 2, as level 2 reads row
    // 1 in the level-up test.
    const BossLevelStat row = BossHelper::getStatAtLevel(2);
    EXPECT_EQ(b->level(), 3);
    // The product is taken in float and only then widened. The comparison is exact, so multiplying
    // in double would give slightly different digits for 0.9 and fail here.
    EXPECT_EQ(b->baseStat().maxHp, static_cast<double>(0.9f * static_cast<float>(row.hp)));
    EXPECT_EQ(b->baseStat().damage, static_cast<double>(0.9f * static_cast<float>(row.damage)));
    EXPECT_EQ(b->hp(), b->stat().maxHp) << "a new monster is whole";
    EXPECT_FLOAT_EQ(b->attackInterval(), 2.f);
    EXPECT_TRUE(b->isAlive());
    EXPECT_EQ(b->state(), BossState::Idle);
}

TEST_F(BossTest, ARoomsDebuffsShapeTheStatsOfItsAttackersButNeverHalveTheAttackSpeedTwice) {
    struct Case {
        float debuffSpeed, buffSpeed;
        float expectedShare;
    };
    // Buff and debuff add up before the floor of one half applies. 0.2 against 0.1 gives 1 + 0.1 -
    // 0.2 = 0.9, where multiplying would give 0.88. 0.8 against 0.2 gives 0.4, which the floor
    // lifts to 0.5.
    for (const Case c : {Case{0.8f, 0.f, 0.5f}, Case{0.3f, 0.f, 0.7f}, Case{0.8f, 0.2f, 0.5f}, Case{0.2f, 0.1f, 0.9f}}) {
        TestBoss* b = boss();
        b->updateAttackSpeedBuff(c.buffSpeed);
        room->roomDebuffPercentBoss.attackSpeed = c.debuffSpeed;
        room->roomDebuffPercentBoss.damage = 0.25f;
        b->setTargetRoom(room);
        // The debuffs were written straight into the room, so the stats are recomputed by hand
        // before they are read.
        b->updateStatBuff();
        EXPECT_NEAR(b->stat().attackSpeed, 0.5f * c.expectedShare, 1e-6) << c.debuffSpeed << " " << c.buffSpeed;
        // Damage has no buff here, so the room's 0.25 leaves 0.75 of the base.
        EXPECT_NEAR(b->stat().damage, b->baseStat().damage * 0.75, 1e-6);
        // Without a room the buff alone counts, with no floor.
        b->setTargetRoom(nullptr);
        b->updateStatBuff();
        EXPECT_NEAR(b->stat().attackSpeed, 0.5f * (1.f + c.buffSpeed), 1e-6);
        engine::destroyImmediate(b->gameObject());
    }
    room->roomDebuffPercentBoss.reset();
}

TEST_F(BossTest, ARefrigeratorBroughtToTheRoomSlowsItsAttackersAtOnceAndOnlyThem) {
    TestBoss* attacker = boss();
    // The control: same asset and level, but no target room, so the room's debuff must leave it at
    // 0.5.
    TestBoss* passer = boss();
    attacker->setTargetRoom(room);
    attacker->startAttackRoom();
    attacker->startAttackRoom();
    EXPECT_EQ(room->listAttackingBoss.size(), 1u) << "each attacker once";
    // A sleeper's refrigerator, folded in as an item change folds it.
    lieDown(room, 0, [](Player& p) { p.hasRefrig = true; });
    // The test never calls updateStatBuff on the attacker: the room's own update has to reach the
    // monsters in its attacking list.
    room->updateBuff();
    EXPECT_NEAR(attacker->stat().attackSpeed, 0.5f * (1.f - Room::REFRIG_DEBUFF), 1e-6);
    EXPECT_NEAR(attacker->attackInterval(), 1.f / (0.5f * (1.f - Room::REFRIG_DEBUFF)), 1e-5);
    EXPECT_FLOAT_EQ(passer->stat().attackSpeed, 0.5f);
    // One removal empties the list, which also shows that the second startAttackRoom left no
    // duplicate entry behind.
    room->removeAttackingBoss(engine::Ref<Boss>(attacker));
    EXPECT_TRUE(room->listAttackingBoss.empty());
}

TEST_F(BossTest, ALevelUpRefillsABotButHealsTheSteeredMonsterByHalfItsNewMaximum) {
    TestBoss* b = boss(1);
    // Leaves 40% of the old maximum. A heal by half the new maximum would stop short of full from
    // there, so the equality below can only come from a complete refill.
    b->updateHp(-b->stat().maxHp * 0.6);
    b->setLevel(2);
    EXPECT_EQ(b->level(), 2);
    EXPECT_EQ(b->hp(), b->stat().maxHp);
    // The amplifier is 1 here, so the table value only passes through float on its way to double.
    EXPECT_EQ(b->stat().maxHp, static_cast<double>(static_cast<float>(BossHelper::getStatAtLevel(1).hp)));
}

// ---- the attack rhythm -------------------------------------------------------------------------

TEST_F(BossTest, TheFirstHitComesHalfAnIntervalAfterTheAttackStartsAndAPauseHoldsTheCountdown) {
    // With a 2 s interval the hits fall due at 1, 3 and 5 s of unpaused time. The waits stop just
    // before and just after each: 0.95 and 1.05, 2.95 and 3.05, then 4.85 and 5.15 once the pause
    // is left out.
    TestBoss* b = boss();
    b->setTargetRoom(room);
    b->startAttackRoom();
    EXPECT_EQ(room->listAttackingBoss.size(), 1u);
    seconds(0.95f);
    EXPECT_EQ(b->hits, 0);
    seconds(0.1f);
    EXPECT_EQ(b->hits, 1) << "half of the 2 s interval";
    EXPECT_LT(door->hp(), static_cast<double>(door->maxHp()));
    seconds(1.9f);
    EXPECT_EQ(b->hits, 1);
    seconds(0.1f);
    EXPECT_EQ(b->hits, 2) << "then one interval apart";
    night->pauseGame();
    seconds(3.f);
    EXPECT_EQ(b->hits, 2) << "nothing counts while paused";
    night->resumeGame();
    seconds(1.8f);
    EXPECT_EQ(b->hits, 2);
    seconds(0.3f);
    EXPECT_EQ(b->hits, 3) << "the pause shifted the hit by its length";
    EXPECT_EQ(b->hitCount(), 3);
}

TEST_F(BossTest, AStunnedMonsterDoesNotHitAndAShorterStunOfTheSameSourceCutsNothing) {
    TestBoss* b = boss();
    b->setTargetRoom(room);
    b->startAttackRoom();
    b->applyEffectStun(StunSource::MainPlayerProp, 5.f);
    // If the later call replaced the first, the stun would end after 1 s and the check at 4.5 s
    // would fail.
    b->applyEffectStun(StunSource::MainPlayerProp, 1.f);
    EXPECT_TRUE(b->isStunned());
    EXPECT_FALSE(b->canAct());
    EXPECT_FALSE(b->canAttackNow());
    nightSeconds(4.5f);
    EXPECT_TRUE(b->isStunned()) << "the longer stun of the source holds";
    EXPECT_EQ(b->hits, 0);
    // Another source runs beside it.
    b->applyEffectStun(StunSource::Crucifix, 2.f);
    // Now at 5.5 s: the first stun ended at 5 s, while the crucifix stun, begun at 4.5 s, runs
    // until 6.5 s. The monster is free only when no source is left.
    nightSeconds(1.f);
    EXPECT_FALSE(b->isStunnedBy(StunSource::MainPlayerProp));
    EXPECT_TRUE(b->isStunned());
    nightSeconds(1.2f);
    EXPECT_FALSE(b->isStunned());
    EXPECT_TRUE(b->canAct());
    nightSeconds(1.2f);
    // Hits would have been due at 1, 3 and 5 s, yet only one has landed by 7.9 s: those missed
    // while stunned are not made up in a burst.
    EXPECT_EQ(b->hits, 1);
}

TEST_F(BossTest, AMirrorReflectsItsShareOfTheMaximumOnEveryHitThatLands) {
    TestBoss* b = boss();
    room->mirrorEffect = 0.05f;
    b->setTargetRoom(room);
    b->startAttackRoom();
    seconds(1.05f);
    ASSERT_EQ(b->hits, 1);
    // The share is of the maximum, not of what is left: two hits leave 0.90, where 5% of the
    // current hp would leave 0.9025, well outside the tolerance.
    EXPECT_NEAR(b->hpRate(), 0.95f, 1e-5);
    seconds(2.f);
    EXPECT_NEAR(b->hpRate(), 0.90f, 1e-5);
    room->mirrorEffect = 0.f;
}

// ---- damage, death -----------------------------------------------------------------------------

TEST_F(BossTest, TheSealingPotTakesItsShareOnlyOnTheHitThatCrossesAQuarter) {
    room->hasSealingPot = true;
    room->sealingPotBuffEffect = 0.05f;
    TestBoss* b = boss();
    b->setTargetRoom(room);
    const double max = b->stat().maxHp;
    b->takeDamage(max * 0.7);  // 100% -> 30%
    EXPECT_NEAR(b->hpRate(), 0.30f, 1e-5);
    b->takeDamage(max * 0.1);  // 30% -> 20%: crossing, a further 15%
    EXPECT_NEAR(b->hpRate(), 0.05f, 1e-5);
    // Lifts the monster from 5% back to 20%, still under the quarter, so the next hit both starts
    // and ends below the line and takes only its own 10%.
    b->updateHp(max * 0.15);
    b->takeDamage(max * 0.1);  // 20% -> 10%: no crossing
    EXPECT_NEAR(b->hpRate(), 0.10f, 1e-5);
    room->hasSealingPot = false;
}

TEST_F(BossTest, RebirthSavesOnceThenTheMonsterDiesOnceAndItsBodyStopsTouching) {
    TestBoss* b = boss();
    b->setRebirthOnce();
    auto* body = b->getComponent<engine::Rigidbody2D>();
    body->setVelocity({1.f, 0.f});
    // Twice the maximum, to show that the excess is not carried into the new life: the monster
    // comes back whole.
    b->takeDamage(b->stat().maxHp * 2);
    EXPECT_TRUE(b->isAlive());
    EXPECT_EQ(b->hp(), b->stat().maxHp);
    EXPECT_FALSE(b->hasRebirth());
    // Exactly the maximum this time: reaching zero is enough to die, and the rebirth is already
    // spent.
    b->takeDamage(b->stat().maxHp);
    EXPECT_FALSE(b->isAlive());
    EXPECT_EQ(b->state(), BossState::Die);
    EXPECT_EQ(night->killedBossCount(), 1);
    EXPECT_EQ(body->velocity().x, 0.f) << "a dead body does not drift";
    EXPECT_FALSE(b->getComponent<engine::CircleCollider2D>()->enabled()) << "nor touch";
    // A direct die() and further damage on a dead monster must both do nothing, or the kill count
    // that decides the night would run ahead.
    b->die();
    b->takeDamage(1.0);
    EXPECT_EQ(night->killedBossCount(), 1) << "a monster dies once";
    // The reference turns false once the object is destroyed. The raw pointer must not be used
    // after the wait.
    const engine::Ref<Boss> held(b);
    seconds(3.1f);
    EXPECT_FALSE(held) << "the body goes 3 s later";
}

TEST_F(BossTest, InvincibilityTakesOnlyTheHitSoundAndRenewsThirtySecondsAfterEachEnd) {
    TestBoss* b = boss();
    ReaperBuffAsset card;
    card.buffType = ReaperBuffType::Invincible4;
    // Timeline in night seconds: invincible from 0 to 4, off at 4.1 and still off at 33.1, on
    // again from 34 (seen at 34.3), off after 38 (seen at 38.4). The 30 s count from the end of a
    // spell, not from its start.
    b->giveReaperBuff(card);
    EXPECT_TRUE(b->isInvincible());
    b->takeDamage(b->stat().maxHp);
    EXPECT_EQ(b->hpRate(), 1.f);
    nightSeconds(4.1f);
    EXPECT_FALSE(b->isInvincible());
    nightSeconds(29.f);
    EXPECT_FALSE(b->isInvincible());
    nightSeconds(1.2f);
    EXPECT_TRUE(b->isInvincible()) << "30 s after the end of the last one";
    nightSeconds(4.1f);
    EXPECT_FALSE(b->isInvincible());
}

TEST_F(BossTest, TimeUpKillsEveryLiveMonster) {
    TestBoss* first = boss();
    TestBoss* second = boss();
    // The event is raised directly, without running the clock to dawn, so this covers only how the
    // monsters answer it.
    EventManager::TriggerEvent<int>(VessimCitadelController::EVENT_TIME_UP);
    EXPECT_FALSE(first->isAlive());
    EXPECT_FALSE(second->isAlive());
}

// ---- skill effects ----------------------------------------------------------------------------

TEST_F(BossTest, SkillLevelsLengthenFrenzyAndShortenTheCooldownsOfFrenzyAndShock) {
    struct Case {
        BossSkillEffect effect;
        int level;
        float cooldown;
    };
    // Three frenzy levels take 35 s down to 20 s, 5 s each; two shock levels take 33 s down to 27
    // s, 3 s each.
    for (const Case c : {Case{BossSkillEffect::Frenzy, 0, 35.f}, Case{BossSkillEffect::Frenzy, 3, 20.f},
                         Case{BossSkillEffect::Shock, 0, 33.f}, Case{BossSkillEffect::Shock, 2, 27.f},
                         Case{BossSkillEffect::Corrosion, 0, 30.f}, Case{BossSkillEffect::VineLocking, 0, 35.f}}) {
        TestBoss* b = boss();
        // The other effects appear only with level 0, so the loop body never runs for them and the
        // shock branch below is not reached by mistake.
        for (int i = 0; i < c.level; ++i)
            c.effect == BossSkillEffect::Frenzy ? b->upgradeSkillFrenzy() : b->upgradeSkillShock();
        // Enabled first, so that the later "not enabled and over" answer comes from the running
        // cooldown and not from a disabled effect.
        b->setSkillEffectEnabled(c.effect, true);
        EXPECT_FLOAT_EQ(b->getEffectFullCooldown(c.effect), c.cooldown) << enumName(c.effect) << " " << c.level;
        b->startEffectCooldown(c.effect);
        EXPECT_FLOAT_EQ(b->getCurrentEffectCooldown(c.effect), c.cooldown);
        EXPECT_FALSE(b->isEffectEnabledAndCooldownOver(c.effect));
        engine::destroyImmediate(b->gameObject());
    }
}

TEST_F(BossTest, FrenzyLastsTwoSecondsPerLevelPlusOneAndRaisesTheAttackSpeedOnlyWhileItRuns) {
    struct Case {
        int level;
        float seconds;
    };
    // The duration is 2 x level + 1 seconds: 1 s at level 0, 7 s at level 3. The attack speed
    // share stays 0.2 at both.
    for (const Case c : {Case{0, 1.f}, Case{3, 7.f}}) {
        TestBoss* b = boss();
        for (int i = 0; i < c.level; ++i) b->upgradeSkillFrenzy();
        ASSERT_TRUE(b->applyEffect(BossSkillEffect::Frenzy, 0.f));
        EXPECT_FLOAT_EQ(b->buffStat().attackSpeed, 0.2f);
        // A renewal while it runs does not add a second share.
        b->applyEffect(BossSkillEffect::Frenzy, 0.f);
        EXPECT_FLOAT_EQ(b->buffStat().attackSpeed, 0.2f);
        nightSeconds(c.seconds - 0.1f);
        EXPECT_TRUE(b->isEffectActivating(BossSkillEffect::Frenzy)) << c.level;
        nightSeconds(0.2f);
        EXPECT_FALSE(b->isEffectActivating(BossSkillEffect::Frenzy)) << c.level;
        EXPECT_FLOAT_EQ(b->buffStat().attackSpeed, 0.f);
        // The share was already given back when the frenzy ran out. Taking it off again here would
        // leave the buff at -0.2.
        b->setSkillEffectEnabled(BossSkillEffect::Frenzy, false);
        EXPECT_FLOAT_EQ(b->buffStat().attackSpeed, 0.f) << "disabling a finished frenzy takes nothing";
        engine::destroyImmediate(b->gameObject());
    }
}

TEST_F(BossTest, ACrucifixTurnsARoomSkillIntoAStunAboutHalfTheTimeAndNeverTouchesTheOthers) {
    room->hasCrucifix = true;
    int stunned = 0;
    constexpr int TRIES = 200;
    for (int i = 0; i < TRIES; ++i) {
        // A new monster for each try, so that a crucifix stun from an earlier one cannot colour
        // the result.
        TestBoss* b = boss();
        b->setTargetRoom(room);
        b->setSkillEffectEnabled(BossSkillEffect::Corrosion, true);
        const bool applied = b->applyEffect(BossSkillEffect::Corrosion, 0.f);
        // Exactly one of two things happens: the skill goes through, or it is refused and the
        // monster is stunned.
        EXPECT_EQ(applied, !b->isStunnedBy(StunSource::Crucifix));
        EXPECT_EQ(applied, b->hasCorossion());
        stunned += applied ? 0 : 1;
        // These go through in the same room whether or not the monster was just stunned, so
        // neither the crucifix nor its stun blocks them.
        for (BossSkillEffect e : {BossSkillEffect::VineLocking, BossSkillEffect::StealingItem, BossSkillEffect::TrapDebuff,
                                  BossSkillEffect::Invincible})
            EXPECT_TRUE(b->applyEffect(e, 0.f)) << enumName(e);
        engine::destroyImmediate(b->gameObject());
    }
    // For an even chance 100 stuns are expected, with a spread of about 7. The limits of 70 and
    // 130 lie more than four spreads away, so a chance failure is very rare.
    EXPECT_GT(stunned, TRIES * 35 / 100);
    EXPECT_LT(stunned, TRIES * 65 / 100);
    room->hasCrucifix = false;
}

TEST_F(BossTest, ACrucifixStunLastsThreeSecondsWithoutTheUsersGemBonus) {
    room->hasCrucifix = true;
    TestBoss* b = nullptr;
    // Repeats until the crucifix refuses a skill and keeps that monster. At an even chance, 50
    // tries without a refusal are practically impossible; b would then be null and the assertion
    // below stops the test.
    for (int i = 0; i < 50; ++i) {
        b = boss();
        b->setTargetRoom(room);
        if (!b->applyEffect(BossSkillEffect::Frenzy, 0.f)) break;
        engine::destroyImmediate(b->gameObject());
        b = nullptr;
    }
    ASSERT_NE(b, nullptr) << "some attempt met the crucifix";
    EXPECT_FALSE(b->isEffectActivating(BossSkillEffect::Frenzy)) << "the skill did not go through";
    nightSeconds(2.9f);
    EXPECT_TRUE(b->isStunned());
    nightSeconds(0.2f);
    EXPECT_FALSE(b->isStunned());
    room->hasCrucifix = false;
}

TEST_F(BossTest, AQueryOnAnEffectNeverCreatedAnswersDisabledWithNothingLeft) {
    TestBoss* b = boss();
    for (BossSkillEffect e : {BossSkillEffect::Shock, BossSkillEffect::Invincible, BossSkillEffect::None}) {
        EXPECT_FALSE(b->isEffectEnabled(e));
        EXPECT_FALSE(b->isEffectActivating(e));
        EXPECT_EQ(b->getCurrentEffectCooldown(e), 0.f);
        EXPECT_EQ(b->getEffectValue(e), 0.f);
        EXPECT_FALSE(b->canUseSkillEffect(e));
        // Asked last on purpose: it shows that none of the queries above created the effect as a
        // side effect.
        EXPECT_EQ(b->skillEffect(e), nullptr);
    }
    EXPECT_EQ(Boss::getEffectCooldown(BossSkillEffect::Invincible), 0.f);
    EXPECT_EQ(Boss::getEffectUnlockTime(BossSkillEffect::Shock), 90.f);
}

TEST_F(BossTest, TheTrapHoldsTwoSecondsWhenNoUsersSurvivorIsThere) {
    TestBoss* b = boss();
    ASSERT_EQ(Player::main(), nullptr);
    // Unlike a stun, which blocks both, the trap stops canAct() but leaves canAttackNow() true.
    b->applyTrapDebuff();
    EXPECT_TRUE(b->isTrapped());
    EXPECT_FALSE(b->canAct());
    EXPECT_TRUE(b->canAttackNow()) << "a trapped monster still hits the door it attacks";
    nightSeconds(2.1f);
    EXPECT_FALSE(b->isTrapped());
    EXPECT_TRUE(b->canAct());
}

// ---- reaper cards -----------------------------------------------------------------------------

TEST_F(BossTest, EachReaperCardMovesToTheClaimedListAndGivesItsEffect) {
    // Listens from here until the end of the test, so it must exist before the first card is
    // given.
    bosstest::Heard<OnBossActiveSkillUpgraded> events;
    TestBoss* b = boss();
    auto card = [](ReaperBuffType t) {
        ReaperBuffAsset a;
        a.buffType = t;
        return a;
    };
    for (ReaperBuffType t : {ReaperBuffType::None, ReaperBuffType::Shock, ReaperBuffType::ShockUp1})
        b->listUnclaimedBuff().push_back(card(t));
    // The cards given are fresh values, not the ones in the list, so claiming cannot depend on
    // being the same object.
    b->giveReaperBuff(card(ReaperBuffType::None));
    b->giveReaperBuff(card(ReaperBuffType::Shock));
    b->giveReaperBuff(card(ReaperBuffType::ShockUp1));
    EXPECT_TRUE(b->listUnclaimedBuff().empty());
    EXPECT_EQ(b->listClaimedBuff().size(), 3u);
    // The Shock card counts as the first level and ShockUp1 as the second. Both post an event,
    // while the None card is claimed without one.
    EXPECT_EQ(b->shockLevel(), 2);
    ASSERT_EQ(events.heard.size(), 2u);
    EXPECT_EQ(events.heard[0].effect, BossSkillEffect::Shock);
    EXPECT_EQ(events.heard[1].effect, BossSkillEffect::Shock);
    EXPECT_TRUE(b->isEffectEnabled(BossSkillEffect::Shock));

    const double maxHp = b->stat().maxHp;
    // The unclaimed list is empty by now: a card takes effect even if it was never in it.
    b->giveReaperBuff(card(ReaperBuffType::Hp10));
    EXPECT_NEAR(b->stat().maxHp, maxHp * (1.0 + 0.10f), 1e-6);
    b->giveReaperBuff(card(ReaperBuffType::AtkDmg5));
    EXPECT_EQ(b->buffStat().damage, static_cast<double>(0.05f));
    // The larger comes first, so a plain overwrite would leave 0.3 and a sum would leave 1.0.
    b->giveReaperBuff(card(ReaperBuffType::LowerDoorRepair70));
    b->giveReaperBuff(card(ReaperBuffType::LowerDoorRepair30));
    EXPECT_FLOAT_EQ(b->doorRepairingDebuff(), 0.7f) << "the larger one stays";
    b->giveReaperBuff(card(ReaperBuffType::RecoverHp1));
    b->giveReaperBuff(card(ReaperBuffType::LowerTurretAtkSpd));
    b->giveReaperBuff(card(ReaperBuffType::Rebirth));
    b->giveReaperBuff(card(ReaperBuffType::Corrosion));
    EXPECT_FLOAT_EQ(b->recoverySpeed(), 0.01f);
    EXPECT_TRUE(b->hasTurretSpeedDebuff());
    EXPECT_TRUE(b->hasRebirth());
    EXPECT_TRUE(b->isEffectEnabled(BossSkillEffect::Corrosion));
    EXPECT_FALSE(b->hasCorossion()) << "enabled, not yet used";
}

TEST_F(BossTest, RecoveryOverTimeHealsItsShareEveryNightSecond) {
    TestBoss* b = boss();
    b->updateRecoverySpeed(0.01f);
    b->updateHp(-b->stat().maxHp * 0.5);
    // Three whole seconds at 1% lift 50% to 53%. The tolerance of 0.011 allows for one tick more
    // or less at the edge.
    nightSeconds(3.05f);
    EXPECT_NEAR(b->hpRate(), 0.53f, 0.011f);
}

}  // namespace
