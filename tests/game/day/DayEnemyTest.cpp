// Day enemies and their kinds, and the wall: damage modifiers, healing, status effects, the kinds'
// own rules, the wall's strike reduction, pictures and colours.
#include "DayTestSupport.h"
#include "Helper/GameplayHelper.h"

namespace day_test {
namespace {

// The defaults describe a hit with no skill behind it: not a crit, no skill class, not active. The
// active flag matters to the callee, since an enemy that dodges everything still takes an inactive
// hit.
DamageData hit(int32_t damage, SkillClass skillClass = SkillClass::None, bool active = false) {
    return DamageData::make(damage, false, HeroSkillId::None, skillClass, active);
}

// Gives the tests a running day stage with one enemy of each listed kind on the field and the
// controller paused. A test that needs time to pass calls resume(), advances the clock and pauses
// again, so that movement and attacks happen just where the test wants them.
class DayEnemyTest : public DayTest {
protected:
    GameController* c = nullptr;
    void SetUp() override {
        DayTest::SetUp();
        // Ids 8, 6, 7, 5 and 4 get their records here, before play() builds a stage that refers to
        // them. The later expectations lean on these numbers: 50 points for kind 6, 100 for kind
        // 7, and an attack of 25 for kind 4.
        enemies->push_back(enemy(8, 40));
        enemies->push_back(enemy(6, 50));
        enemies->push_back(enemy(7, 100));
        enemies->push_back(enemy(5, 100));
        enemies->push_back(enemy(4, 100, 25));
        c = play(stageOf({{{1, 1}, {8, 1}, {9, 1}, {6, 1}, {7, 1}, {5, 1}, {4, 1}}}));
        // seconds() runs on even when the controller is paused, while gameSeconds() counts the day
        // clock, which stands still then.
        seconds(1.05f);
        gameSeconds(3.f);  // the whole wave is out
        c->pause();  // the schedule stays out of the way; tests step the enemies themselves
    }
};

TEST_F(DayEnemyTest, DamageModifiers) {
    struct Case {
        float dmgTaken, resistance;
        int32_t expected;
    };
    // The effect and the resistance are added before they scale the hit: 100 x (1 + 0.2 - 0.5) =
    // 70, where multiplying them would give 60. A sum below zero is held at zero, so a resistance
    // of -1.5 gives no damage and does not heal.
    const Case cases[] = {{0.2f, -0.5f, 70}, {0, 0, 100}, {0, 0.5f, 150}, {0, -1.5f, 0}, {0.f, -1.f, 0}};
    for (const Case& k : cases) {
        EnemyAsset a = enemy(1, 1000);
        a.mapSkillDmgResistanceFactor[SkillClass::Fire] = k.resistance;
        Enemy* e = place(1, {0, 3, 0});
        e->setData(a);
        // Cases with a zero factor skip the effect, so they measure the resistance alone.
        if (k.dmgTaken > 0) e->applyEffect(EffectLinker::make(StatusEffectType::DmgTaken, EffectSourceSkill::RollingLog), k.dmgTaken, 5);
        e->takeDamage(hit(100, SkillClass::Fire));
        EXPECT_EQ(e->hp(), 1000 - k.expected) << k.dmgTaken << " " << k.resistance;
    }
}

TEST_F(DayEnemyTest, HealingWithoutDurationHealsNothingAndEndsTheRunningHeal) {
    Enemy* e = place(1, {0, 3, 0});
    e->startHealing(0.5f, 5);
    EXPECT_EQ(e->healingAmountPerSecond(), 2);  // 0.5 x 20 / 5
    // A zero duration can't be divided into a rate. The call has to leave a rate of 0 and an end
    // time that isn't in the future, otherwise the heal started above would run on.
    e->startHealing(0, 0);
    EXPECT_EQ(e->healingAmountPerSecond(), 0);
    EXPECT_LE(e->healingEndTime(), c->time());
    e->startHealing(0.5f, -1);
    EXPECT_EQ(e->healingAmountPerSecond(), 0);
}

TEST_F(DayEnemyTest, StatusEffectsRunOnTheDayClock) {
    EnemyAsset a = enemy(1, 1000);
    // A factor of -1 cancels the whole duration: 3 x (1 - 1) = 0 seconds.
    a.mapSkillEffectFactor[StatusEffectType::Stun] = -1;
    Enemy* e = place(1, {0, 3, 0});
    e->setData(a);
    e->applyEffect(EffectLinker::make(StatusEffectType::Stun, EffectSourceSkill::Meteorite), 1, 3);
    EXPECT_FALSE(e->isStunned()) << "an immune kind gets stuns of no duration";
    // Each tick takes 0.02 of the maximum 1000 points, so 20. One tick falls on the first running
    // frame and the next ones follow a second apart.
    e->applyEffect(EffectLinker::make(StatusEffectType::Ignite, EffectSourceSkill::FlameSphere), 0.02f, 10);
    EXPECT_TRUE(e->isIgnited());
    c->resume();
    frames(1);
    EXPECT_EQ(e->hp(), 980) << "the first tick";
    c->pause();
    seconds(3);
    EXPECT_EQ(e->hp(), 980) << "no ticks while paused";
    c->resume();
    // Two more ticks fit in here, 980 - 2 x 20 = 940. The extra 0.05 s keeps the second one from
    // landing just past the end of the wait.
    gameSeconds(2.05f);
    EXPECT_EQ(e->hp(), 940);
}

TEST_F(DayEnemyTest, ADodgeShowsAMissAndChangesNothing) {
    EnemyAsset a = enemy(1, 100);
    // A chance of 1 makes the dodge certain, so the test doesn't depend on a random draw.
    a.dodgePercent = 1;
    Enemy* e = place(1, {0, 3, 0});
    e->setData(a);
    e->takeDamage(hit(30, SkillClass::Arcane, true));
    EXPECT_EQ(e->hp(), 100);
    e->takeDamage(hit(30, SkillClass::Arcane, false));
    EXPECT_EQ(e->hp(), 70) << "ticks and the wall's reply are never dodged";
}

TEST_F(DayEnemyTest, ASlimeBossWithLiveMinisDoesNotWin) {
    // Every wave enemy but the boss dies first.
    GameController* g = GameController::instance();
    ASSERT_EQ(g->spawnedCount(), 7);
    EnemySlimeBoss* boss = nullptr;
    // This is a copy of the list, because a killing hit takes the enemy off the live list and a
    // dying slime adds its minis to it, which would upset the loop.
    const auto wave = g->listEnemy();
    for (const auto& e : wave) {
        if (auto* b = dynamic_cast<EnemySlimeBoss*>(e.get())) boss = b;
        else e->takeDamage(hit(100000));
    }
    ASSERT_NE(boss, nullptr);
    g->onUpgradePickClosed();
    // Each round works on a fresh copy and the loop ends after a round that finds nobody but the
    // boss. One round isn't enough, as enemies that appear during it are missing from its copy.
    for (bool more = true; more;) {  // the other slime's minis too
        more = false;
        for (const auto& e : std::vector<engine::Ref<Enemy>>(g->listEnemy()))
            if (e && e.get() != boss) {
                e->takeDamage(hit(100000));
                more = true;
            }
    }
    ASSERT_EQ(g->gameResult(), GameResult::None);
    // Taken after the field is cleared, so the later counts show the boss and its minis alone.
    const int32_t killsBefore = g->totalKilledEnemy();
    boss->takeDamage(hit(100000));
    EXPECT_EQ(g->totalKilledEnemy(), killsBefore + 1);
    EXPECT_EQ(g->listEnemy().size(), 5u) << "five minis";
    EXPECT_EQ(g->gameResult(), GameResult::None);
    // A killed mini leaves the list, so front() is a different one each time. Four of the five die
    // here and the result must stay open until the last.
    for (int i = 0; i < 4; ++i) g->listEnemy().front()->takeDamage(hit(100));
    EXPECT_EQ(g->gameResult(), GameResult::None);
    g->listEnemy().front()->takeDamage(hit(100));
    EXPECT_EQ(g->gameResult(), GameResult::Win);
    EXPECT_EQ(g->totalKilledEnemy(), killsBefore + 1) << "minis count no kill";
}

TEST_F(DayEnemyTest, AnIcyPuppetBlocksSixHitsAndTakesTheSeventh) {
    Enemy* p = place(6, {0, 3, 0});
    ASSERT_NE(dynamic_cast<EnemyIcyPuppet*>(p), nullptr);
    EXPECT_EQ(p->getMapSkillEffectFactor(StatusEffectType::Slow), -1.f);
    // The shield counts hits, not damage: six hits of 10 would otherwise have emptied the 50
    // points. The immunity to Slow, a factor of -1, goes with the shield.
    for (int i = 0; i < 6; ++i) p->takeDamage(hit(10));
    EXPECT_EQ(p->hp(), 50);
    EXPECT_FALSE(p->hasShield());
    EXPECT_EQ(p->getMapSkillEffectFactor(StatusEffectType::Slow), 0.f);
    p->takeDamage(hit(10));
    EXPECT_EQ(p->hp(), 40);
}

TEST_F(DayEnemyTest, ATreantRegeneratesOncePerLife) {
    Enemy* t = place(7, {0, 3, 0});
    auto* treant = dynamic_cast<EnemyTreant*>(t);
    ASSERT_NE(treant, nullptr);
    // The threshold is compared with the points before the hit. The three hits go 100 to 40, 40 to
    // 20 and 20 to 15, and only the last one starts below 30.
    t->takeDamage(hit(60));
    EXPECT_FALSE(treant->hasHealed()) << "above 30 % before the hit";
    t->takeDamage(hit(20));
    EXPECT_FALSE(treant->hasHealed()) << "40 % before the hit";
    t->takeDamage(hit(5));
    EXPECT_TRUE(treant->hasHealed());
    EXPECT_EQ(t->healingAmountPerSecond(), 10);
    c->resume();
    gameSeconds(6);
    c->pause();
    const int32_t healed = t->hp();
    EXPECT_GT(healed, 15);
    // Brings the treant to exactly 10 points, however far it healed. The next hit then starts
    // below the threshold and would set off the regeneration again if it weren't limited to once.
    t->takeDamage(hit(healed - 10));
    t->takeDamage(hit(1));
    EXPECT_EQ(t->healingEndTime() < c->time(), true) << "no second regeneration";
}

TEST_F(DayEnemyTest, MultiStrikesFollowTheirIntervalsAndAnEmptyListGivesNone) {
    struct Case {
        std::vector<float> intervals;
        int strikes;
    };
    // The intervals lie between strikes, so n intervals make n + 1 strikes: two waits of 0.3 s
    // give three, and an empty list still gives the first. The waits add up to 0.6 s, inside the
    // one second that runs below.
    const Case cases[] = {{{0.3f, 0.3f}, 3}, {{}, 1}};
    for (const Case& k : cases) {
        Wall* wall = Wall::instance();
        // Setting the wall up again refills it, so each case counts its loss from the maximum.
        wall->setUp(GemBuffIngame{});
        auto* m = dynamic_cast<EnemyMultiInstanceAttack*>(place(5, {0, 3, 0}));
        ASSERT_NE(m, nullptr);
        m->listInstanceAttackInterval = k.intervals;
        c->resume();
        m->attack();
        gameSeconds(1.f);
        c->pause();
        EXPECT_EQ(wall->hp(), wall->maxHp() - 5 * k.strikes) << k.intervals.size();
        // Takes this attacker out of play, so that it can't strike during the next case.
        c->removeEnemyFromListAll(m);
        m->gameObject()->setActive(false);
    }
}

TEST_F(DayEnemyTest, AShotLandsWithItsOwnersAttackAfterTheOwnerDied) {
    Wall* wall = Wall::instance();
    wall->setUp(GemBuffIngame{});
    Enemy* archer = place(4, {0, -2, 0});
    ASSERT_NE(dynamic_cast<EnemyRangedAttack*>(archer), nullptr);
    c->resume();
    archer->attack();
    // The archer dies right after attacking, before the clock moves. The wall must still lose the
    // 25 of kind 4's record, so the shot can't depend on a living owner.
    archer->takeDamage(hit(1000));
    EXPECT_FALSE(archer->isAlive());
    gameSeconds(1.5f);
    EXPECT_EQ(wall->hp(), wall->maxHp() - 25);
}

TEST_F(DayEnemyTest, WallStrikes) {
    Wall* wall = Wall::instance();
    struct Case {
        int32_t reduction, ignored, strike, taken;
    };
    // The reduction is subtracted from the strike and the result is held at zero: 40 - 50 takes
    // nothing and 120 - 50 takes 70. An ignored strike costs nothing whatever its size.
    const Case cases[] = {{50, 0, 40, 0}, {50, 0, 120, 70}, {0, 2, 5000, 0}, {0, 0, 100, 100}};
    for (const Case& k : cases) {
        GemBuffIngame gem;
        gem.rampartArmor = k.reduction;
        gem.rampartFirstDefense = k.ignored;
        wall->setUp(gem);
        wall->takeDamage(k.strike);
        EXPECT_EQ(wall->maxHp() - wall->hp(), k.taken) << k.reduction << " " << k.ignored << " " << k.strike;
    }
    // The first two strikes use up the ignored count, and the third loses the armour's 10: 110 -
    // 10 = 100.
    GemBuffIngame two;
    two.rampartFirstDefense = 2;
    two.rampartArmor = 10;
    wall->setUp(two);
    wall->takeDamage(900);
    wall->takeDamage(900);
    wall->takeDamage(110);
    EXPECT_EQ(wall->hp(), wall->maxHp() - 100) << "the third strike is reduced normally";
    wall->updateHp(500);
    EXPECT_EQ(wall->hp(), wall->maxHp()) << "a heal clamps at the maximum";
}

TEST_F(DayEnemyTest, WallPicturesAndColours) {
    Wall* wall = Wall::instance();
    wall->setUp(GemBuffIngame{});
    ASSERT_EQ(wall->listWall.size(), 4u);
    struct Case {
        int32_t hp, picture;
    };
    // The full wall has 3000 points, and the pictures agree with 3 x hp / 3000 rounded up: 2500
    // gives 2.5 and so picture 3, while 2000 gives exactly 2. Picture 0 is kept for a fallen wall,
    // since a single point still shows 1.
    for (const Case& k : {Case{3000, 3}, Case{2500, 3}, Case{2000, 2}, Case{1, 1}, Case{0, 0}}) {
        // updateHp() takes a change, not a new total, hence the difference.
        wall->updateHp(k.hp - wall->hp());
        EXPECT_EQ(wall->shownPicture(), k.picture) << k.hp;
        int shown = 0;
        for (auto& p : wall->listWall) shown += p->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
    }
    struct Colour {
        int32_t hp;
        engine::Color color;
    };
    // A band includes its lower edge: 720 of 3000 is 24 % and gets color25, exactly 25 % already
    // gets color50, and exactly 50 % gets color100.
    for (const Colour& k : {Colour{720, wall->color25}, Colour{750, wall->color50}, Colour{1500, wall->color100}}) {
        wall->updateHp(k.hp - wall->hp());
        EXPECT_EQ(wall->progressBar->fill->color(), k.color) << k.hp;
    }
}

// A day enemy's points and attack scale with the stage being played: (hpBuff + stage number) x
// (hpMultiplier x hp) and (attackBuff + 1) x (attackMultiplier x attack); with no stage, the record's
// own numbers; a figure past the int range is held inside it.
TEST_F(DayTest, EnemiesScaleWithTheStageBeingPlayed) {
    struct Case {
        float hpBuff, hpMultiplier, attackBuff, attackMultiplier;
        int32_t hp, attack;
    };
    // With stage number 1, the second case gives (1 + 1) x (2 x 100) = 400 points and (1 + 1) x
    // (1.5 x 10) = 30 attack. In the third, an attackBuff of -1 cancels the attack whatever the
    // multiplier.
    const Case cases[] = {{0, 1, 0, 1, 100, 10}, {1, 2, 1, 1.5f, 400, 30}, {0.5f, 1, -1, 3, 150, 0}};
    for (const Case& k : cases) {
        nlohmann::json stage = stageOf({{{1, 1}}});
        stage["hpBuff"] = k.hpBuff;
        stage["hpMultiplier"] = k.hpMultiplier;
        stage["attackBuff"] = k.attackBuff;
        stage["attackMultiplier"] = k.attackMultiplier;
        ASSERT_NE(play(stage), nullptr);
        Enemy* e = place(1, {0, 3, 0});
        e->setData(enemy(1, 100, 10));
        EXPECT_EQ(e->maxHp(), k.hp) << k.hpBuff << " " << k.hpMultiplier;
        EXPECT_EQ(e->attackDamage(), k.attack) << k.attackBuff << " " << k.attackMultiplier;
    }

    const EnemyAsset record = enemy(1, 100, 10);
    // The stage number 7 must have no effect here; as a factor it would give 700.
    EXPECT_EQ(GameplayHelper::getEnemyHp(record, nullptr, 7), 100) << "no stage: the record's points";
    EXPECT_EQ(GameplayHelper::getEnemyAttack(record, nullptr), 10);
    StageAsset huge;
    huge.hpMultiplier = 1e30f;
    huge.attackMultiplier = -1e30f;
    // 2147483520 is 2^31 - 128, the largest float below 2^31. The int maximum itself has no exact
    // float and would round up to 2^31, which no longer fits the int.
    EXPECT_EQ(GameplayHelper::getEnemyHp(record, &huge, 1), 2147483520);
    EXPECT_EQ(GameplayHelper::getEnemyAttack(record, &huge), -2147483520);
}

}  // namespace
}  // namespace day_test
