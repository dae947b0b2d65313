// FocusedLaser on the day field: a beam that follows its target, swings to the nearest enemy at
// 3 units per second of the day clock when the target dies, pulses on the engine clock, holds the
// skill's cooldown while it lives, and the pulse and sub-beam upgrades.
#include "Game/Day/SkillDirector/FocusedLaser.h"
#include "Game/Day/SkillDirector/FocusedLaserProjectile.h"
#include "ZoneSkillTestSupport.h"

namespace zone_test {
namespace {

std::shared_ptr<FocusedLaserAsset> focusedLaser(int32_t pulses, float interval, float cooldown = 60, float release = 0) {
    auto s = skillRecord<FocusedLaserAsset>(HeroSkillId::FocusedLaser, SkillClass::Fire, {706, 707, 708, 709});
    s->damage = 20;
    s->cooldown = cooldown;
    s->releaseInterval = release;
    s->damageTimes = pulses;
    s->damageInterval = interval;
    return s;
}

class FocusedLaserTest : public ZoneSkillTest {
protected:
    FocusedLaserDirector* d() const { return FocusedLaserDirector::instance(); }
    std::vector<FocusedLaserProjectile*> beams() const { return active<FocusedLaserProjectile>(d()->projectilePooler.get()); }
    std::vector<FocusedLaserProjectile*> subBeams() const {
        return active<FocusedLaserProjectile>(d()->subProjectilePooler.get());
    }
    static void kill(Enemy* e) { e->takeDamage(DamageData::make(100000000, false, HeroSkillId::None, SkillClass::None, false)); }
};

TEST_F(FocusedLaserTest, WhenItsTargetDiesTheBeamSwingsToTheNearestEnemyAtThreeUnitsPerSecond) {
    for (float speed : {1.f, 2.f}) {
        SCOPED_TRACE(speed);
        ASSERT_TRUE(start(focusedLaser(200, 0.1f)));
        c->setTimeScale(speed);
        LoggingEnemy* first = target({0, -2, 0});
        ASSERT_TRUE(framesUntil([&] { return !beams().empty(); }, 10));
        FocusedLaserProjectile* beam = beams().front();
        frames(2);
        EXPECT_EQ(beam->trackedEnemy(), first);
        EXPECT_NEAR(beam->targetPoint().x, 0.f, 1e-4f);
        // The others come once the beam follows the first, so the shot's choice is not in question.
        LoggingEnemy* next = target({1.5f, -2, 0});
        target({-2.5f, -2, 0});  // farther from the end point
        frames(2);
        EXPECT_EQ(beam->trackedEnemy(), first) << "a living target is kept";
        kill(first);
        frames(2);  // the tracking ends and the swing begins
        ASSERT_EQ(beam->nextTarget(), next);
        const float x0 = beam->targetPoint().x;
        const float t0 = c->time();
        frames(5);  // short of the lock-on at either speed
        ASSERT_EQ(beam->nextTarget(), next);
        const float moved = beam->targetPoint().x - x0;
        EXPECT_NEAR(moved, 3.f * (c->time() - t0), 1e-3f) << "3 units per second of the day clock";
        EXPECT_NEAR(moved, 0.25f * speed, 1e-3f);
        // Locks on once a step would cover more than 98 % of what is left, and then follows.
        float before = 0;
        ASSERT_TRUE(framesUntil(
            [&] {
                if (beam->trackedEnemy() == next) return true;
                before = 1.5f - beam->targetPoint().x;
                return false;
            },
            120))
            << "it locks on";
        EXPECT_GT(3.f * speed / 60 / before, 0.98f) << "the locking step covers more than 98 % of what was left";
        EXPECT_NEAR(beam->targetPoint().x, 1.5f, 1e-4f);
        EXPECT_NEAR(beam->transform()->localScale().x, (next->position() - beam->transform()->position()).magnitude(), 1e-3f);
        // The pulses stay on the engine clock all along.
        const size_t seen = next->hits.size();
        frames(30);
        std::vector<float> times;
        for (size_t i = seen; i < next->hits.size(); ++i) times.push_back(next->hits[i].engineTime);
        ASSERT_GE(times.size(), 3u);
        for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.1f, 1.f / 60 + 1e-4f) << i;
    }
}

TEST_F(FocusedLaserTest, TheCooldownRunsOnlyFromTheLastStepABeamLived) {
    ASSERT_TRUE(start(focusedLaser(10, 0.2f, 1.f)));
    target({0, -2, 0});
    ASSERT_TRUE(framesUntil([&] { return !beams().empty(); }, 10));
    FocusedLaserProjectile* beam = beams().front();
    EXPECT_EQ(d()->shotCount(), 1);
    ASSERT_TRUE(framesUntil([&] { return !beam->gameObject()->activeSelf(); }, 60 * 4));
    const float gone = c->time();
    EXPECT_EQ(d()->shotCount(), 1) << "no shot while the beam lived, though its 2 s outlast the 1 s cooldown";
    ASSERT_TRUE(framesUntil([&] { return d()->shotCount() == 2; }, 120));
    EXPECT_NEAR(c->time() - gone, 1.f, 2.f / 60 + 1e-4f);
}

TEST_F(FocusedLaserTest, UpgradesAddPulsesToMainBeamsAndSubBeamsOneAtATime) {
    struct Row {
        std::vector<int32_t> upgrades;
        int mainPulses;
        int subBeams;
    };
    const Row rows[] = {{{}, 10, 0}, {{708}, 25, 0}, {{708, 709}, 40, 0}, {{707}, 10, 1}, {{707, 707}, 10, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.upgrades));
        ASSERT_TRUE(start(focusedLaser(10, 0.05f, 60, 0.3f), row.upgrades));
        LoggingEnemy* e = target({0, -2, 0});
        ASSERT_TRUE(framesUntil([&] { return !beams().empty(); }, 10));
        FocusedLaserProjectile* beam = beams().front();
        EXPECT_EQ(beam->pulsesLeft(), row.mainPulses) << "seen before its first step";
        int subs = 0;
        float lastSub = -100;
        std::vector<FocusedLaserProjectile*> seen;
        for (int i = 0; i < 60 * 4; ++i) {
            for (FocusedLaserProjectile* sub : subBeams())
                if (std::find(seen.begin(), seen.end(), sub) == seen.end()) {
                    seen.push_back(sub);
                    ++subs;
                    EXPECT_EQ(sub->pulsesLeft(), 10) << "sub-beams keep the record's pulses";
                    EXPECT_GE(c->time() - lastSub, 0.3f - 1e-4f);
                    lastSub = c->time();
                }
            frames(1);
        }
        EXPECT_EQ(subs, row.subBeams);
        // Sub-beams go to random enemies, so only the main beam's hits are certain.
        EXPECT_GE(e->count(HeroSkillId::FocusedLaser), row.mainPulses);
    }
}

TEST_F(FocusedLaserTest, TheLaserHerosShotsFireTwoMoreBeamsAndAllOfThemHoldTheCooldown) {
    for (auto [hero, beamsPerShot] : {std::pair{1, 1u}, std::pair{6, 3u}}) {
        SCOPED_TRACE(hero);
        playHero(hero);
        ASSERT_TRUE(start(focusedLaser(6, 0.2f, 0.5f)));
        target({0, -2, 0});
        ASSERT_TRUE(framesUntil([&] { return !beams().empty(); }, 10));
        EXPECT_EQ(beams().size(), beamsPerShot);
        EXPECT_EQ(d()->shotCount(), 1);
        // Six pulses 0.2 s apart outlast the 0.5 s cooldown: no new shot while any beam lives.
        ASSERT_TRUE(framesUntil([&] { return beams().empty(); }, 60 * 3));
        EXPECT_EQ(d()->shotCount(), 1);
        ASSERT_TRUE(framesUntil([&] { return d()->shotCount() == 2; }, 60));
        EXPECT_EQ(beams().size(), beamsPerShot);
    }
}

TEST_F(FocusedLaserTest, TheFocusUpgradeRaisesTheStoredRangeAndBeamHitsStillNeverBurst) {
    ASSERT_TRUE(start(focusedLaser(3, 0.1f), {706}));
    EXPECT_FLOAT_EQ(d()->projectileAsset()->damageRange, 0.3f);
    LoggingEnemy* e = target({0, -2, 0});
    ASSERT_TRUE(framesUntil([&] { return e->count(HeroSkillId::FocusedLaser) == 3; }, 60));
    EXPECT_EQ(d()->explosionPooler.get(), nullptr);
}

}  // namespace
}  // namespace zone_test
