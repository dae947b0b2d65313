// RollingLog in the day scene: the log's place in the target's lane, its roll through every ground
// enemy once (flying ones pass over it, a blocking enemy does not stop it), and what each upgrade
// does to a hit.
#include <ostream>

#include "Game/Day/SkillDirector/RollingLog.h"
#include "Game/Day/SkillDirector/RollingLogProjectile.h"
#include "Helper/GameplayHelper.h"
#include "SkillsATestSupport.h"

namespace skills_a_test {
namespace {

// Checks the log in two ways: rolled by attack() through a lane of mixed enemies, and pulled
// straight from its pool to test its placing or a single hit. start() unlocks the skill with every
// upgrade the tests pick and leaves the day paused. Effects of a single hit can therefore be read
// before any time passes, and the day is resumed only to roll the log or to time an effect. A log
// pulled by hand is returned before the day runs on.
class RollingLogTest : public SkillsATest {
protected:
    RollingLogDirector* d = nullptr;
    void start(std::vector<engine::Vector3> where, std::vector<engine::Vector3> flyers = {},
               std::vector<engine::Vector3> blockers = {}) {
        // The hp only repeats field()'s default; it has to be written out because the flyers and
        // blockers come after it.
        field({record<RollingLogAsset>(HeroSkillId::RollingLog, {507, 508, 509, 512, 515})}, where, 100000, flyers, blockers);
        d = director<RollingLogDirector>(HeroSkillId::RollingLog);
        ASSERT_NE(d, nullptr);
    }
    // Finds the n-th enemy of a kind, counting from 0, since at() counts enemies of all kinds
    // together. n goes down only when the id matches, so ofKind(1, 1) skips the first enemy of
    // kind 1 and returns the second. Returns null when there are too few.
    Enemy* ofKind(int32_t id, size_t n = 0) const {
        for (const auto& e : c->listEnemy())
            if (e->enemyAsset().id == id && n-- == 0) return e.get();
        return nullptr;
    }
};

TEST_F(RollingLogTest, RollsUpTheTargetsLaneHittingEachGroundEnemyOncePastFlyersAndBlockers) {
    // All four stand at x = 0, in the order near, flyer, blocker, far. The far one can be hit only
    // by a log that has rolled past the blocker.
    start({{0, 1, 0}, {0, 3, 0}}, {{0, 2, 0}}, {{0, 2.5f, 0}});
    Enemy* near = ofKind(1, 0);
    Enemy* far = ofKind(1, 1);
    Enemy* flyer = ofKind(FLYER);
    Enemy* blocker = ofKind(BLOCKER);
    c->resume();
    d->attack(near);
    const auto logs = active(d->projectilePooler);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NEAR(logs[0]->transform()->position().x, 0, 1e-4f) << "in the target's lane";
    EXPECT_NEAR(logs[0]->transform()->position().y, Wall::instance()->lowestPoint->position().y, 1e-4f);
    EXPECT_EQ(logs[0]->movementDirectionNormalized().y, 1);
    // A little longer than the projectile lifetime of 3 s from record(), so the log has had time
    // to return to its pool.
    gameSeconds(3.2f);
    EXPECT_TRUE(dealt(lost(near), {100})) << lost(near);
    EXPECT_TRUE(dealt(lost(blocker), {100})) << lost(blocker);
    EXPECT_TRUE(dealt(lost(far), {100})) << "rolled on past the blocking enemy: " << lost(far);
    EXPECT_EQ(lost(flyer), 0) << "a flying enemy passes over the log";
    EXPECT_FLOAT_EQ(flyer->knockbackSpeed(), 0);
    EXPECT_TRUE(active(d->projectilePooler).empty()) << "back in its pool when its lifetime ran out";
}

TEST_F(RollingLogTest, ATargetAtASpawnPointPutsTheLogsEdgeOnThatPoint) {
    start({{0, 1, 0}});
    for (const bool left : {true, false}) {
        const float edge = (left ? c->spawningPointLeft : c->spawningPointRight)->position().x;
        at(0)->transform()->setPosition({edge, 1, 0});
        auto* log = dynamic_cast<RollingLogProjectile*>(d->pullProjectile());
        ASSERT_NE(log, nullptr);
        d->placeProjectile(log, at(0));
        // Half the log's width in the world: the collider's size times the log's own scale and the
        // container's, halved.
        const float w = log->boxCollider->size().x * log->transform()->localScale().x * GameplayHelper::containerScale() * 0.5f;
        EXPECT_GT(w, 0);
        // The centre lies half a width inward from the spawn point, to the right of the left one
        // and to the left of the right one, so the log does not reach beyond it.
        EXPECT_NEAR(log->transform()->position().x, left ? edge + w : edge - w, 1e-4f);
        log->returnToPool();
    }
}

struct HitRow {
    std::vector<int32_t> picks;
    float knockback;
    float slowFor;
    float dmgTaken;  // value of the damage-taken effect laid; 0 = none
    float scale;     // of the log
};
void PrintTo(const HitRow& r, std::ostream* os) { *os << "picks " << ::testing::PrintToString(r.picks); }

class RollingLogHit : public RollingLogTest, public ::testing::WithParamInterface<HitRow> {};

TEST_P(RollingLogHit, LaysWhatItsPicksSay) {
    const HitRow& row = GetParam();
    start({{0, 1, 0}});
    for (int32_t id : row.picks) take(d, id);
    Enemy* e = at(0);
    // hit() prepares the log and strikes at once without placing it, so the placing is done
    // separately below.
    auto* log = hit<RollingLogProjectile>(d, e);
    ASSERT_NE(log, nullptr);
    d->placeProjectile(log, e);
    EXPECT_NEAR(log->transform()->localScale().x, row.scale, 1e-5f);
    EXPECT_NEAR(e->knockbackSpeed(), row.knockback, 1e-5f);
    EXPECT_FLOAT_EQ(e->getEffectValue(StatusEffectType::Slow), RollingLogDirector::SLOW_EFFECT_PERCENT);
    EXPECT_FLOAT_EQ(e->getEffectValue(StatusEffectType::DmgTaken), row.dmgTaken);
    log->hitEnemy(e);  // the same log again: the knockback is not given twice
    EXPECT_NEAR(e->knockbackSpeed(), row.knockback, 1e-5f);
    // Once the day runs, a log still out could hit the enemy again and renew the slow that is
    // being timed.
    log->returnToPool();
    c->resume();
    if (row.dmgTaken > 0) {
        const float t0 = now();
        EXPECT_NEAR(lasts(e, StatusEffectType::Slow), row.slowFor, 0.02f);
        // lasts() has already used up part of the 6 s. With a slow of 0.5 s this waits about 5.45
        // s more, to 5.95 s after the start, and the 0.1 s below then crosses the 6 s mark.
        gameSeconds(6.f - (now() - t0) - 0.05f);
        EXPECT_GT(e->getEffectValue(StatusEffectType::DmgTaken), 0);
        gameSeconds(0.1f);
        EXPECT_FLOAT_EQ(e->getEffectValue(StatusEffectType::DmgTaken), 0) << "it lasts 6 s";
    } else {
        EXPECT_NEAR(lasts(e, StatusEffectType::Slow), row.slowFor, 0.02f);
    }
}

// Knockback bonuses are summed before they multiply the basic 0.7: 508 adds 0.75 and 512 adds 0.6,
// so both give 0.7 * 2.35 = 1.645, not 0.7 * 1.75 * 1.6 = 1.96. 512 and 515 each add 0.6 to the
// scale, reaching 2.2 together. 509 lengthens the slow by 4 s.
INSTANTIATE_TEST_SUITE_P(Picks, RollingLogHit,
                         ::testing::Values(HitRow{{}, 0.7f, 0.5f, 0, 1}, HitRow{{509}, 0.7f, 4.5f, 0, 1},
                                           HitRow{{508}, 1.225f, 0.5f, 0, 1}, HitRow{{508, 512}, 1.645f, 0.5f, 0, 1.6f},
                                           HitRow{{515}, 0.7f, 0.5f, 0, 1.6f}, HitRow{{512, 515}, 1.12f, 0.5f, 0, 2.2f},
                                           HitRow{{507}, 0.7f, 0.5f, 0.2f, 1}));

// Taking 508 sets the stored chance to 0.1, and the hit that follows leaves the enemy unstunned.
// The same upgrade's stronger knockback is covered by the rows of RollingLogHit.
TEST_F(RollingLogTest, StunChanceIsStoredAndNothingElse) {
    start({{0, 1, 0}});
    EXPECT_FLOAT_EQ(d->stunChance(), 0);
    take(d, 508);
    EXPECT_FLOAT_EQ(d->stunChance(), 0.1f);
    hit<RollingLogProjectile>(d, at(0));
    EXPECT_FALSE(at(0)->isStunned());
}

}  // namespace
}  // namespace skills_a_test
