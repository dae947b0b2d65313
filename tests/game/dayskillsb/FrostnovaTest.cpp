// Frostnova on the day field: the burst and the pulsing field on the target, their freeze, their
// size, the repeated field hits, and pulses that keep engine-clock spacing at game speed 2.
#include "Game/Day/SkillDirector/Frostnova.h"
#include "Game/Day/SkillDirector/FrostnovaProjectile1.h"
#include "Game/Day/SkillDirector/FrostnovaProjectile2.h"
#include "Game/Day/SkillDirector/SkillExplosion.h"
#include "ZoneSkillTestSupport.h"

namespace zone_test {
namespace {

// Hits are told apart by damage alone: fieldHits counts those below 100 and burstHits the rest.
// Raising FIELD_DAMAGE to 100, or dropping BURST_DAMAGE below it, would put hits in the wrong
// count.
constexpr float BURST_DAMAGE = 500;
constexpr float FIELD_DAMAGE = 10;

std::shared_ptr<FrostnovaAsset> frostnova(int32_t pulses = 3, float interval = 0.5f) {
    auto s = skillRecord<FrostnovaAsset>(HeroSkillId::Frostnova, SkillClass::Ice, {802, 803, 809, 810, 811});
    s->damage = BURST_DAMAGE;
    // rangeDamage is the field's damage here, while damage is the burst's. damageRange stays at
    // the record's default, and the explosion test sets it itself.
    s->rangeDamage = FIELD_DAMAGE;
    // With 60 s between shots, one start gives one burst and one field for the few seconds a test
    // runs.
    s->cooldown = 60;
    s->damageTimes = pulses;
    s->damageInterval = interval;
    return s;
}

class FrostnovaTest : public ZoneSkillTest {
protected:
    FrostnovaDirector* d() const { return FrostnovaDirector::instance(); }
    std::vector<FrostnovaProjectile2*> fields() const { return active<FrostnovaProjectile2>(d()->projectilePooler2.get()); }
    static int fieldHits(const LoggingEnemy& e) {
        return static_cast<int>(std::count_if(e.hits.begin(), e.hits.end(), [](const Hit& h) { return h.damage < 100; }));
    }
    static int burstHits(const LoggingEnemy& e) {
        return static_cast<int>(std::count_if(e.hits.begin(), e.hits.end(), [](const Hit& h) { return h.damage >= 100; }));
    }
};

TEST_F(FrostnovaTest, AFieldOfThreePulsesHitsThreeTimesAndLeavesOnTheNextStep) {
    ASSERT_TRUE(start(frostnova(3)));
    LoggingEnemy* e = target({0, 0, 0});
    ASSERT_TRUE(framesUntil([&] { return !fields().empty(); }, 10)) << "the shot raises a field";
    FrostnovaProjectile2* field = fields().front();
    EXPECT_EQ(field->transform()->position().x, e->position().x);
    // The count falls when a pulse switches on, so 0 means the third has begun, not that it has
    // hit. Three pulses 0.5 s apart need about 1 s of the 3 s allowed.
    ASSERT_TRUE(framesUntil([&] { return field->pulsesLeft() == 0; }, 60 * 3));
    // The third pulse is on; its hit comes with the next physics step, and the field leaves then.
    frames(1);
    EXPECT_FALSE(field->gameObject()->activeSelf());
    EXPECT_EQ(fieldHits(*e), 3);
    EXPECT_EQ(burstHits(*e), 1) << "the burst hits once on its way out";
    EXPECT_TRUE(e->isFrozen());
    // One more second is two pulse intervals, enough for a stray fourth pulse to show.
    frames(60);
    EXPECT_EQ(fieldHits(*e), 3) << "gone for good";
}

TEST_F(FrostnovaTest, BothCirclesGrowInATenthOfASecondAndTheBurstLeavesOnceGrown) {
    ASSERT_TRUE(start(frostnova(3)));
    target({0, 0, 0});
    std::vector<FrostnovaProjectile1*> bursts;
    // The condition fills bursts as it tests it, so the list dates from the step that ended the
    // wait. The burst must be caught early, as it leaves soon after 0.1 s.
    ASSERT_TRUE(framesUntil([&] { return !(bursts = active<FrostnovaProjectile1>(d()->projectilePooler.get())).empty(); }, 10));
    FrostnovaProjectile1* burst = bursts.front();
    // The field is taken without a wait of its own: it has to be active on the same step as the
    // burst, or front() would read an empty list.
    FrostnovaProjectile2* field = fields().front();
    const float startTime = c->time();
    ASSERT_TRUE(framesUntil([&] { return burst->scaleUpTime() >= FrostnovaDirector::SCALE_UP_DURATION; }, 20));
    // Growth ends on the first step at or past 0.1 s, hence one step of 1/60 s as tolerance.
    EXPECT_NEAR(c->time() - startTime, 0.1f, 1.f / 60 + 1e-4f);
    EXPECT_FLOAT_EQ(burst->transform()->localScale().x, 1.f);
    EXPECT_FLOAT_EQ(field->transform()->localScale().x, 1.f);
    frames(1);
    EXPECT_FALSE(burst->gameObject()->activeSelf()) << "the burst lives to the step after it has grown";
    EXPECT_TRUE(field->gameObject()->activeSelf());
}

TEST_F(FrostnovaTest, UpgradesLengthenTheFreezeEnlargeTheCirclesAndRepeatFieldHits) {
    struct Row {
        std::vector<int32_t> upgrades;
        float freezeSeconds;
        float circleScale;
        int hitsPerPulse;
    };
    // Read against the first row: 803 takes the freeze from 1 s to 2 s and 809 on top of it to 4
    // s, 810 doubles the scale, and 802 and then 811 bring one more hit per pulse.
    const Row rows[] = {
        {{}, 1.f, 1.f, 1},
        {{803}, 2.f, 1.f, 1},
        {{803, 809}, 4.f, 1.f, 1},
        {{810}, 1.f, 2.f, 1},
        {{802}, 1.f, 1.f, 2},
        {{802, 811}, 1.f, 1.f, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.upgrades));
        // A single pulse makes the total of field hits equal to the hits per pulse.
        ASSERT_TRUE(start(frostnova(1), row.upgrades));
        LoggingEnemy* e = target({0, 0, 0});
        ASSERT_TRUE(framesUntil([&] { return !fields().empty(); }, 10));
        FrostnovaProjectile2* field = fields().front();
        // The hits are counted after the field has left, so the repeated ones are all in.
        ASSERT_TRUE(framesUntil([&] { return !field->gameObject()->activeSelf(); }, 60));
        EXPECT_EQ(fieldHits(*e), row.hitsPerPulse);
        EXPECT_FLOAT_EQ(FrostnovaDirector::projectileScale(), row.circleScale);
        // Frozen from the last hit for the freeze time of the day clock, then free.
        const float lastHit = e->hits.back().dayTime;
        // The wait is what remains until 0.1 s before the thaw. With a 1 s freeze the first check
        // falls 0.9 s after the last hit and the second, 0.2 s later, at 1.1 s.
        gameSeconds(lastHit + row.freezeSeconds - 0.1f - c->time());
        EXPECT_TRUE(e->isFrozen());
        gameSeconds(0.2f);
        EXPECT_FALSE(e->isFrozen());
    }
}

TEST_F(FrostnovaTest, ABurstHitSetsOffAnExplosionWhenTheRecordHasBothRangeValuesEvenWhenItKills) {
    struct Row {
        float damageRange;
        int32_t hp;
        bool explodes;
    };
    // The last row has 100 hp against a burst of 500, so the target dies from the very hit that
    // must set off the explosion.
    for (const Row& row : {Row{0.f, 1000000, false}, Row{0.5f, 1000000, true}, Row{0.5f, 100, true}}) {
        SCOPED_TRACE(::testing::Message() << "range " << row.damageRange << " hp " << row.hp);
        auto record = frostnova(3);
        record->damageRange = row.damageRange;
        record->explosionDuration = 0.3f;
        ASSERT_TRUE(start(record));
        LoggingEnemy* e = target({0, 0, 0}, row.hp);
        // Stopping on the step of the hit leaves the explosion, which lasts 0.3 s, still active
        // for the check below.
        ASSERT_TRUE(framesUntil([&] { return burstHits(*e) == 1; }, 10));
        // The bound is 1500 hp: the rows with 1000000 hp must survive and the one with 100 must
        // not.
        EXPECT_EQ(e->isAlive(), row.hp > BURST_DAMAGE * 3);
        EXPECT_EQ(!active<SkillExplosion>(d()->explosionPooler.get()).empty(), row.explodes);
    }
}

TEST_F(FrostnovaTest, TheFrostHerosBonusEnlargesBothCircles) {
    struct Row {
        int32_t hero;
        std::vector<int32_t> upgrades;
        float scale;
    };
    // The bonus is added to the upgraded scale, not multiplied with it: 2 + 0.05 gives 2.05, where
    // a product would give 2.1.
    for (const Row& row : {Row{2, {}, 1.f}, Row{1, {}, 1.05f}, Row{1, {810}, 2.05f}}) {
        SCOPED_TRACE(row.hero);
        playHero(row.hero);
        ASSERT_TRUE(start(frostnova(3), row.upgrades));
        target({0, 0, 0});
        ASSERT_TRUE(framesUntil([&] { return !fields().empty(); }, 10));
        FrostnovaProjectile2* field = fields().front();
        // Eight steps are about 0.13 s, past the 0.1 s of growth and well before a field of three
        // pulses leaves.
        frames(8);
        EXPECT_FLOAT_EQ(field->transform()->localScale().x, row.scale);
    }
}

TEST_F(FrostnovaTest, PulsesKeepEngineTimeSpacingAtGameSpeedTwo) {
    ASSERT_TRUE(start(frostnova(4, 0.5f)));
    // Speed 2 separates the clocks: pulses timed by the day clock would come 0.25 s apart on the
    // engine clock, not 0.5 s.
    c->setTimeScale(2);
    LoggingEnemy* e = target({0, 0, 0});
    ASSERT_TRUE(framesUntil([&] { return fieldHits(*e) == 4; }, 60 * 4));
    std::vector<float> times;
    for (const Hit& h : e->hits)
        if (h.damage < 100) times.push_back(h.engineTime);
    // Four hits give three gaps. A pulse waits for the step that reaches its time, so a gap may be
    // off by one step.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.5f, 1.f / 60 + 1e-4f) << i;
}

}  // namespace
}  // namespace zone_test
