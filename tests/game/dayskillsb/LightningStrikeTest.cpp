// LightningStrike on the day field: the strike lands on its target wherever it stands, hits it once
// at once, paralyses it, stays for its lifetime on the day clock, and bursts after its upgrade.
#include "Game/Day/SkillDirector/LightningStrike.h"
#include "Game/Day/SkillDirector/LightningStrikeProjectile.h"
#include "Game/Day/SkillDirector/SkillExplosion.h"
#include "ZoneSkillTestSupport.h"

namespace zone_test {
namespace {

// With the defaults there is no burst, since damageRange is 0. rangeDamage is 20 all the same, so
// the burst upgrade alone is enough to bring one.
std::shared_ptr<LightningStrikeAsset> lightningStrike(float damageRange = 0, float rangeDamage = 20) {
    auto s = skillRecord<LightningStrikeAsset>(HeroSkillId::LightningStrike, SkillClass::Lightning, {407, 408});
    s->damage = 300;
    s->cooldown = 60;
    s->projectileLifetime = 0.4f;
    s->damageRange = damageRange;
    s->rangeDamage = rangeDamage;
    s->explosionDuration = 0.3f;
    return s;
}

class LightningStrikeTest : public ZoneSkillTest {
protected:
    LightningStrikeDirector* d() const { return LightningStrikeDirector::instance(); }
    std::vector<LightningStrikeProjectile*> strikes() const { return active<LightningStrikeProjectile>(d()->projectilePooler.get()); }
    std::vector<SkillExplosion*> bursts() const { return active<SkillExplosion>(d()->explosionPooler.get()); }
};

TEST_F(LightningStrikeTest, TheStrikeLandsOnAFarTargetAndHitsItOnceAtOnce) {
    ASSERT_TRUE(start(lightningStrike()));
    LoggingEnemy* e = target({3.5f, 4.f, 0});
    ASSERT_TRUE(framesUntil([&] { return !strikes().empty(); }, 10));
    LightningStrikeProjectile* strike = strikes().front();
    // Exact equality is fair here: 3.5 and 4 have exact float values, and the strike appears on
    // its target instead of travelling to it.
    EXPECT_EQ(strike->transform()->position().x, 3.5f);
    EXPECT_EQ(strike->transform()->position().y, 4.f);
    // This is read on the very step the strike shows up, so the hit belongs to the launch and not
    // to a later collision.
    EXPECT_EQ(e->count(HeroSkillId::LightningStrike), 1) << "no contact needed";
    EXPECT_TRUE(e->isParalyzed());
    const float launched = c->time();
    ASSERT_TRUE(framesUntil([&] { return !strike->gameObject()->activeSelf(); }, 60));
    // The lifetime ends on the first step that reaches 0.4 s, which may be up to one step late.
    EXPECT_NEAR(c->time() - launched, 0.4f, 1.f / 60 + 1e-4f);
    // Standing on the target for its whole lifetime adds no second hit.
    EXPECT_EQ(e->count(HeroSkillId::LightningStrike), 1);
}

TEST_F(LightningStrikeTest, AStrikeWhoseRecordHasNoLifetimeStillHitsAndLeavesOnItsFirstStep) {
    auto record = lightningStrike();
    record->projectileLifetime = 0;
    ASSERT_TRUE(start(record));
    LoggingEnemy* e = target({0, 0, 0});
    // The wait is for the hit and not for the strike, which may be gone again almost as soon as it
    // appears.
    ASSERT_TRUE(framesUntil([&] { return e->count(HeroSkillId::LightningStrike) == 1; }, 10));
    frames(2);
    EXPECT_TRUE(strikes().empty()) << "back in its pool, free for the next shot";
}

TEST_F(LightningStrikeTest, ParalysisLastsLongerWithEachLongParalysisUpgrade) {
    struct Row {
        std::vector<int32_t> upgrades;
        float seconds;
    };
    // Each 407 adds 1.5 s to the base of 0.2 s: 0.2, 1.7, then 3.2.
    for (const Row& row : {Row{{}, 0.2f}, Row{{407}, 1.7f}, Row{{407, 407}, 3.2f}}) {
        SCOPED_TRACE(::testing::PrintToString(row.upgrades));
        ASSERT_TRUE(start(lightningStrike(), row.upgrades));
        LoggingEnemy* e = target({0, 0, 0});
        ASSERT_TRUE(framesUntil([&] { return e->count(HeroSkillId::LightningStrike) == 1; }, 10));
        const float hit = e->hits.back().dayTime;
        // The margin is 0.05 s, three steps, to fit the shortest paralysis: 0.2 s is checked at
        // 0.15 s and again at 0.25 s after the hit.
        gameSeconds(hit + row.seconds - 0.05f - c->time());
        EXPECT_TRUE(e->isParalyzed());
        gameSeconds(0.1f);
        EXPECT_FALSE(e->isParalyzed());
    }
}

TEST_F(LightningStrikeTest, ABurstComesOnlyWithBothRangeValuesOrAfterTheBurstUpgrade) {
    struct Row {
        float damageRange;
        float rangeDamage;
        std::vector<int32_t> upgrades;
        bool bursts;
    };
    // The upgrade makes up for a missing radius but not for missing damage: with rangeDamage 0 the
    // last row stays without a burst even after 408.
    const Row rows[] = {
        {0.f, 20.f, {}, false},
        {1.f, 20.f, {}, true},
        {0.f, 20.f, {408}, true},
        {0.f, 0.f, {408}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "range " << row.damageRange << " damage " << row.rangeDamage << " "
                                          << ::testing::PrintToString(row.upgrades));
        ASSERT_TRUE(start(lightningStrike(row.damageRange, row.rangeDamage), row.upgrades));
        LoggingEnemy* e = target({0, 0, 0});
        ASSERT_TRUE(framesUntil([&] { return !strikes().empty(); }, 10));
        // The burst is looked for on the step the strike appears, so it has to go off at launch
        // and not when the strike leaves.
        EXPECT_EQ(!bursts().empty(), row.bursts);
        if (!row.bursts) continue;
        SkillExplosion* burst = bursts().front();
        EXPECT_EQ(burst->transform()->position().x, e->position().x);
        // After the upgrade alone the record has no radius, so the burst keeps its template's size.
        if (row.damageRange == 0) {
            // The row with damageRange 1 skips this check, because there the record does give a
            // radius.
            EXPECT_FLOAT_EQ(burst->transform()->localScale().x, 1.f);
        }
        // The burst's hit is not there at once as the strike's is, so it gets two steps to land.
        // Both count under the same skill id, hence 2.
        frames(2);
        EXPECT_EQ(e->count(HeroSkillId::LightningStrike), 2) << "the strike and its burst";
    }
}

}  // namespace
}  // namespace zone_test
