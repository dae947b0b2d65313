// Tornado on the day field: its ticks with the tick upgrades, the major phase at scale 1.5, the
// pull toward its centre and the radii an instance keeps from its first start.
#include "Game/Day/SkillDirector/Tornado.h"
#include "Game/Day/SkillDirector/TornadoProjectile.h"
#include "ZoneSkillTestSupport.h"

namespace zone_test {
namespace {

// damageTimes is not set, so the record's own 24 ticks are the base for the counts below.
std::shared_ptr<TornadoAsset> tornado(float interval = 0.1f) {
    auto s = skillRecord<TornadoAsset>(HeroSkillId::Tornado, SkillClass::Anemo, {1105, 1106, 1107, 1108, 1109});
    s->damage = 30;
    s->cooldown = 60;
    // This does not cut the ticks short: the row with 55 ticks at 0.1 s runs for more than 5 s and
    // still has to land them all.
    s->projectileLifetime = 4;
    s->projectileSpeed = 0;  // it stays on its target
    s->damageRange = 0.4f;
    s->damageInterval = interval;
    return s;
}

class TornadoTest : public ZoneSkillTest {
protected:
    TornadoDirector* d() const { return TornadoDirector::instance(); }
    std::vector<TornadoProjectile*> tornadoes() const { return active<TornadoProjectile>(d()->projectilePooler.get()); }
};

TEST_F(TornadoTest, ANewRecordTicksTwentyFourTimesEveryThreeTenthsOfASecond) {
    const TornadoAsset fresh;
    EXPECT_EQ(fresh.damageTimes, 24);
    EXPECT_FLOAT_EQ(fresh.damageInterval, 0.3f);
    EXPECT_EQ(fresh.getDamageTimes(), 0) << "the magic book shows no tick count for this skill";
}

TEST_F(TornadoTest, TicksAfterTheTickUpgradesAndTheMajorPhase) {
    struct Row {
        std::vector<int32_t> upgrades;
        int hits;
        bool major;
    };
    // The major phase switches its circle on 12 times; the step of the twelfth also ends the
    // tornado, before that circle can touch anyone.
    const Row rows[] = {
        {{}, 24, false}, {{1106}, 31, false}, {{1106, 1108}, 55, false}, {{1107}, 24 + 11, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.upgrades));
        ASSERT_TRUE(start(tornado(), row.upgrades));
        LoggingEnemy* e = target({0, 0, 0});
        ASSERT_TRUE(framesUntil([&] { return !tornadoes().empty(); }, 10));
        TornadoProjectile* t = tornadoes().front();
        bool sawMajorScale = false;
        // The condition also serves as a probe: it looks at the tornado on every step until it
        // leaves, since the major phase cannot be seen afterwards.
        ASSERT_TRUE(framesUntil(
            [&] {
                // The scale is read once the ordinary ticks have run out, as the major phase
                // follows them. 1.5 is exact in a float, so == is fine.
                if (t->ticksLeft() <= 0 && t->gameObject()->activeSelf())
                    sawMajorScale = sawMajorScale || t->transform()->localScale().x == 1.5f;
                return !t->gameObject()->activeSelf();
            },
            60 * 20));
        EXPECT_EQ(e->count(HeroSkillId::Tornado), row.hits);
        EXPECT_EQ(sawMajorScale, row.major);
    }
}

TEST_F(TornadoTest, ThePullDragsEnemiesTowardTheCentre) {
    for (auto [upgrades, force] : {std::pair{std::vector<int32_t>{}, 0.4f}, std::pair{std::vector<int32_t>{1105}, 0.6f}}) {
        SCOPED_TRACE(force);
        // With 1 s between ticks, the half second watched below holds no second tick, so the
        // dragged enemy cannot be hit on its way in.
        ASSERT_TRUE(start(tornado(1.f), upgrades));
        EXPECT_FLOAT_EQ(d()->pullForce(), force);
        LoggingEnemy* e = target({0, 0, 0});
        ASSERT_TRUE(framesUntil([&] { return !tornadoes().empty(); }, 10));
        TornadoProjectile* t = tornadoes().front();
        // A second enemy inside the pulling circle but outside the damage circle.
        LoggingEnemy* pulled = target({0.8f, 0, 0});
        const float x0 = pulled->position().x;
        gameSeconds(0.5f);
        EXPECT_LT(pulled->position().x, x0) << "dragged toward the centre";
        EXPECT_EQ(pulled->count(HeroSkillId::Tornado), 0);
        // The tornado has speed 0 and stays on the first enemy at x = 0, so a smaller x means the
        // second enemy moved toward the centre and not the centre toward it.
        EXPECT_EQ(t->transform()->position().x, e->position().x);
    }
}

TEST_F(TornadoTest, TheTornadoHeroRaisesASubTornadoPerShotThatNeverTakesTheMajorPhase) {
    // The counts are unsigned because they are compared with a vector's size().
    for (auto [hero, subs] : {std::pair{1, 0u}, std::pair{5, 1u}}) {
        SCOPED_TRACE(hero);
        playHero(hero);
        // Both settings set the main tornado apart from its sub-tornado: 0.05 s against the
        // sub-record's 0.3 s, and 1107, whose major phase must not reach the sub-tornado.
        ASSERT_TRUE(start(tornado(0.05f), {1107}));
        target({0, 0, 0});
        ASSERT_TRUE(framesUntil([&] { return !tornadoes().empty(); }, 10));
        const auto raised = active<TornadoProjectile>(d()->subTornadoPooler.get());
        ASSERT_EQ(raised.size(), subs);
        if (!subs) continue;
        TornadoProjectile* sub = raised.front();
        EXPECT_TRUE(sub->isSubProjectile);
        const auto& record = *d()->subProjectileAsset();
        EXPECT_EQ(record.damageTimes, 24);
        EXPECT_FLOAT_EQ(record.damageInterval, 0.3f);
        EXPECT_FLOAT_EQ(record.damageRange, 0.3f);
        EXPECT_FLOAT_EQ(record.damage, 20.f) << "the run record's 30 divided by 1.5";
        const float raisedAt = c->time();
        bool grew = false;
        ASSERT_TRUE(framesUntil(
            [&] {
                // The scale is checked on every step, so even a brief change of size would be
                // caught.
                grew = grew || sub->transform()->localScale().x != 1.f;
                return !sub->gameObject()->activeSelf();
            },
            60 * 10));
        // 24 ticks at least 0.3 s apart (each waits for the step that reaches it), the first at
        // once; it leaves on the step after the last.
        const float lived = c->time() - raisedAt;
        // 24 ticks have 23 gaps: at least 6.9 s, and at most about 7.3 s when each gap runs one
        // step over and one more step passes before it leaves.
        EXPECT_GE(lived, 23 * 0.3f);
        EXPECT_LE(lived, 23 * (0.3f + 1.f / 60) + 1.f / 60 + 1e-3f);
        EXPECT_FALSE(grew) << "no major phase for a sub-tornado";
        // The mark is gone once the instance is back in its pool, so it does not carry over into
        // the next use.
        EXPECT_FALSE(sub->isSubProjectile);
    }
}

TEST_F(TornadoTest, AnInstanceKeepsTheRadiiOfItsFirstStart) {
    ASSERT_TRUE(start(tornado()));
    target({0, 0, 0});
    ASSERT_TRUE(framesUntil([&] { return !tornadoes().empty(); }, 10));
    TornadoProjectile* t = tornadoes().front();
    // The radii are set on this step and not when the tornado is raised, so reading them sooner
    // would be too early.
    frames(1);  // its first start
    EXPECT_FLOAT_EQ(t->circleCollider->radius(), 0.4f);
    // The pulling circle reaches 0.25 beyond the damage circle: 0.4 + 0.25.
    EXPECT_FLOAT_EQ(t->pullingCollider->Collider->radius(), 0.65f);
    // The upgrade comes while the instance is alive, and the radii are read again after it has
    // left, so neither the upgrade nor the return to the pool may change them.
    take(1109);
    ASSERT_TRUE(framesUntil([&] { return !t->gameObject()->activeSelf(); }, 60 * 10));
    EXPECT_FLOAT_EQ(t->circleCollider->radius(), 0.4f) << "the radius buff reaches new instances only";
    EXPECT_FLOAT_EQ(t->pullingCollider->Collider->radius(), 0.65f);
}

TEST_F(TornadoTest, TheRadiusUpgradeWidensBothCirclesOfANewInstance) {
    // Here the upgrade is in place before the instance first starts, so it counts.
    ASSERT_TRUE(start(tornado(), {1109}));
    target({0, 0, 0});
    ASSERT_TRUE(framesUntil([&] { return !tornadoes().empty(); }, 10));
    TornadoProjectile* t = tornadoes().front();
    frames(1);
    // Both radii grow by the same factor of 1.6: 0.4 becomes 0.64, and 0.65 becomes 1.04. The 0.25
    // between them is scaled too, to 0.4.
    EXPECT_FLOAT_EQ(t->circleCollider->radius(), 0.64f);
    EXPECT_FLOAT_EQ(t->pullingCollider->Collider->radius(), 1.04f);
}

}  // namespace
}  // namespace zone_test
