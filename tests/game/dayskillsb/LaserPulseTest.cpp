// LaserPulse on the day field: a beam that stays where it was fired and pulses its count on the day
// clock, its hit areas three steps long; the pulse upgrades, the slow, the wide beam, the sub-pulse
// bursts, and the stored damage-taken values.
#include "Game/Day/SkillDirector/LaserPulse.h"
#include "Game/Day/SkillDirector/LaserPulseProjecttile.h"
#include "ZoneSkillTestSupport.h"

namespace zone_test {
namespace {

// The cooldown is a parameter because ANewShotRestartsTheBurstCount needs a second shot; the
// default of 60 s keeps one out of the other tests.
std::shared_ptr<LaserPulseAsset> laserPulse(int32_t pulses = 4, float interval = 0.2f, float cooldown = 60) {
    auto s = skillRecord<LaserPulseAsset>(HeroSkillId::LaserPulse, SkillClass::Arcane,
                                          {605, 606, 607, 608, 609, 610, 611});
    s->damage = 40;
    s->cooldown = cooldown;
    s->projectileLifetime = 2;
    s->damageTimes = pulses;
    s->damageInterval = interval;
    return s;
}

class LaserPulseTest : public ZoneSkillTest {
protected:
    LaserPulseDirector* d() const { return LaserPulseDirector::instance(); }
    std::vector<LaserPulseProjecttile*> beams() const { return active<LaserPulseProjecttile>(d()->projectilePooler.get()); }
    // Main beams and sub-pulses share one projectile class, so the pool an object comes from is
    // what tells them apart.
    std::vector<LaserPulseProjecttile*> subs() const {
        return active<LaserPulseProjecttile>(d()->subLaserPulsePooler.get());
    }
};

TEST_F(LaserPulseTest, PulseCountsAfterThePulseUpgrades) {
    struct Row {
        std::vector<int32_t> upgrades;
        int hits;
    };
    // 605 takes the record's 4 pulses to 8, and 606 on top of it to 13. The last row takes 605
    // twice, which must count twice, and 611 with it.
    const Row rows[] = {{{}, 4}, {{605}, 8}, {{605, 606}, 13}, {{605, 605, 611}, 17}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.upgrades));
        // At 0.1 s apart a pulse's three steps, 0.05 s, are over before the next begins, and 17
        // pulses take about 2 s of the 5 s allowed below.
        ASSERT_TRUE(start(laserPulse(4, 0.1f), row.upgrades));
        LoggingEnemy* e = target({0, 0, 0});
        ASSERT_TRUE(framesUntil([&] { return !beams().empty(); }, 10));
        LaserPulseProjecttile* beam = beams().front();
        // The beam's leaving marks the last pulse as over, so the count is final.
        ASSERT_TRUE(framesUntil([&] { return !beam->gameObject()->activeSelf(); }, 60 * 5));
        EXPECT_EQ(e->count(HeroSkillId::LaserPulse), row.hits);
    }
}

TEST_F(LaserPulseTest, EachPulseLastsThreeStepsAndTheBeamLeavesWithTheLast) {
    ASSERT_TRUE(start(laserPulse(2, 0.5f)));
    target({0, 0, 0});
    ASSERT_TRUE(framesUntil([&] { return !beams().empty(); }, 10));
    LaserPulseProjecttile* beam = beams().front();
    // Launched in the director's step; the first pulse comes on the beam's first step.
    ASSERT_TRUE(framesUntil([&] { return beam->boxCollider->enabled(); }, 3));
    int on = 0;
    // The step on which the area was found on counts as the first. The next pulse is 0.5 s away,
    // about 30 steps, so the loop stops in the gap and cannot run two pulses together.
    while (beam->boxCollider->enabled()) {
        ++on;
        frames(1);
    }
    EXPECT_EQ(on, 3);
    // pulsesLeft reaches 0 when the last pulse switches on. That step and the two after it are its
    // three; the step after those takes the beam away.
    ASSERT_TRUE(framesUntil([&] { return beam->pulsesLeft() == 0; }, 60));
    frames(2);
    EXPECT_TRUE(beam->gameObject()->activeSelf()) << "its last pulse is still on";
    frames(1);
    EXPECT_FALSE(beam->gameObject()->activeSelf());
}

TEST_F(LaserPulseTest, TheSlowComesOnlyWithItsUpgrade) {
    for (bool upgraded : {false, true}) {
        SCOPED_TRACE(upgraded);
        // One pulse means one slow, so no later hit renews it before its end is checked. Both
        // branches spell out the vector type because a braced list cannot stand in a conditional
        // expression.
        ASSERT_TRUE(start(laserPulse(1), upgraded ? std::vector<int32_t>{607} : std::vector<int32_t>{}));
        LoggingEnemy* e = target({0, 0, 0});
        ASSERT_TRUE(framesUntil([&] { return e->count(HeroSkillId::LaserPulse) == 1; }, 30));
        EXPECT_FLOAT_EQ(e->getEffectValue(StatusEffectType::Slow), upgraded ? 0.8f : 0.f);
        if (!upgraded) continue;
        const float hit = e->hits.back().dayTime;
        // The slow is read 0.9 s and then 1.1 s after the hit, on either side of its 1 s.
        gameSeconds(hit + 0.9f - c->time());
        EXPECT_FLOAT_EQ(e->getEffectValue(StatusEffectType::Slow), 0.8f);
        gameSeconds(0.2f);
        EXPECT_FLOAT_EQ(e->getEffectValue(StatusEffectType::Slow), 0.f) << "for 1 s";
    }
}

TEST_F(LaserPulseTest, TheWideBeamIsTwoAndAHalfTimesItsSizeWhileSubPulsesKeepTheirs) {
    ASSERT_TRUE(start(laserPulse(), {608, 609}));
    target({0, 0, 0});
    // Both kinds must be active on the same step. The main beam's four pulses 0.2 s apart keep it
    // up for at least 0.6 s, longer than the 30 steps allowed here.
    ASSERT_TRUE(framesUntil([&] { return !beams().empty() && !subs().empty(); }, 30));
    EXPECT_FLOAT_EQ(beams().front()->transform()->localScale().x, 2.5f);
    EXPECT_FLOAT_EQ(subs().front()->transform()->localScale().x, 1.f);
}

TEST_F(LaserPulseTest, SubPulsesFollowEachShotEightAtATime) {
    struct Row {
        std::vector<int32_t> upgrades;
        int perShot;
    };
    for (const Row& row : {Row{{}, 0}, Row{{609}, 8}, Row{{609, 609}, 16}}) {
        SCOPED_TRACE(::testing::PrintToString(row.upgrades));
        ASSERT_TRUE(start(laserPulse(4, 0.2f), row.upgrades));
        target({0, 0, 0});
        ASSERT_TRUE(framesUntil([&] { return !beams().empty(); }, 10));
        // Released one at a time; the first may follow the shot at once (the release clock is not
        // restarted by a shot), the others come 0.2 s apart or more.
        int left = d()->subProjectileLeft();
        EXPECT_LE(left, row.perShot);
        int released = row.perShot - left;
        // When none has been released yet, -100 lets the first release pass the spacing check
        // whenever it comes.
        float last = released > 0 ? c->time() : -100.f;
        // Sixteen releases at 0.2 s need a little over 3 s, so 5 s is enough for the largest row.
        // The 60 s cooldown keeps a new shot from refilling the count meanwhile.
        for (int i = 0; i < 60 * 5; ++i) {
            frames(1);
            const int now = d()->subProjectileLeft();
            if (now < left) {
                // A step may release one sub-pulse at most, even with two upgrades taken.
                EXPECT_EQ(left - now, 1);
                ++released;
                EXPECT_GT(c->time() - last, 0.2f - 1e-4f) << "one every 0.2 s or more";
                last = c->time();
            }
            left = now;
        }
        EXPECT_EQ(left, 0);
        EXPECT_EQ(released, row.perShot);
        // Sub-pulses have a record of their own: 3 pulses 0.18 s apart, whatever the 4 and 0.2 s
        // given to the shot.
        EXPECT_EQ(d()->subProjectileAsset()->damageTimes, 3);
        EXPECT_FLOAT_EQ(d()->subProjectileAsset()->damageInterval, 0.18f);
    }
}

TEST_F(LaserPulseTest, ANewShotRestartsTheBurstCount) {
    ASSERT_TRUE(start(laserPulse(1, 0.1f, 0.5f), {609}));
    target({0, 0, 0});
    ASSERT_TRUE(framesUntil([&] { return d()->subProjectileLeft() > 0; }, 10));
    // Waiting for 6 or fewer first proves that the 8 seen next is a refill and not the first
    // shot's own count. In 0.5 s about three of the eight go out at 0.2 s each, so the refill
    // comes while some are still waiting.
    ASSERT_TRUE(framesUntil([&] { return d()->subProjectileLeft() <= 6; }, 60));
    ASSERT_TRUE(framesUntil([&] { return d()->subProjectileLeft() == 8; }, 60)) << "the next shot, 0.5 s on";
}

TEST_F(LaserPulseTest, TheDamageTakenUpgradeIsStoredAndNoHitReadsIt) {
    ASSERT_TRUE(start(laserPulse(1), {610}));
    EXPECT_FLOAT_EQ(d()->damageTakenBoostPercent(), 0.25f);
    EXPECT_FLOAT_EQ(d()->damageTakenBoostDuration(), 5.f);
    LoggingEnemy* e = target({0, 0, 0});
    ASSERT_TRUE(framesUntil([&] { return e->count(HeroSkillId::LaserPulse) == 1; }, 30));
    // The slow test reads a working effect through this same call, so 0 here means that the hit
    // put no such effect on the enemy.
    EXPECT_FLOAT_EQ(e->getEffectValue(StatusEffectType::DmgTaken), 0.f);
}

}  // namespace
}  // namespace zone_test
