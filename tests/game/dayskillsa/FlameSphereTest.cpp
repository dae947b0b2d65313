// FlameSphere in the day scene: the sparks every main hit throws off, the bursts that ignite after
// upgrade 209, and the burst an ignited enemy sets off when it dies after upgrade 203.
#include <ostream>

#include "Game/Day/SkillDirector/FlameSphere.h"
#include "Game/Day/SkillDirector/FlameSphereProjectile.h"
#include "Helper/GameplayHelper.h"
#include "Helper/HeroHelper.h"
#include "Helper/StageHelper.h"
#include "SkillsATestSupport.h"

namespace skills_a_test {
namespace {

// Forces single hits by hand and checks what each one sets off, mostly while the scene is paused
// so that nothing else moves the result. A typical test builds a field, takes upgrades through the
// director, lands a hit on a chosen enemy and reads the outcome from the director's pools:
// subProjectilePooler for sparks, explosionPooler for bursts. Sparks appear within the hit itself,
// while a burst needs frames to catch its neighbours. The pools carry over from step to step, so
// earlier bursts are returned before the next step is judged.
class FlameSphereTest : public SkillsATest {
protected:
    FlameSphereDirector* d = nullptr;
    // The listed upgrades are only on offer; none acts until a test takes it. The default hp is
    // high enough to survive the hits, and tests about deaths pass a small value.
    void start(std::vector<engine::Vector3> where, int32_t hp = 100000) {
        auto r = record<FlameSphereAsset>(HeroSkillId::FlameSphere, {202, 203, 209, 212, 219});
        r->damageRange = 1;
        r->rangeDamage = 50;
        r->explosionDuration = 0.3f;
        field({r}, where, hp);
        d = director<FlameSphereDirector>(HeroSkillId::FlameSphere);
        ASSERT_NE(d, nullptr);
    }
    size_t bursts() const { return active<SkillExplosion>(d->explosionPooler).size(); }
};

struct SparkRow {
    std::vector<int32_t> picks;
    size_t sparksPerHit;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the row's namespace;
// without it a failing row is printed as raw bytes.
void PrintTo(const SparkRow& r, std::ostream* os) { *os << "picks " << ::testing::PrintToString(r.picks); }

class FlameSphereSparks : public FlameSphereTest, public ::testing::WithParamInterface<SparkRow> {};

TEST_P(FlameSphereSparks, EveryMainHitThrowsOffItsSparks) {
    const SparkRow& row = GetParam();
    start({{0, 1, 0}, {0, 3, 0}, {2, 3, 0}});
    for (int32_t id : row.picks) take(d, id);
    auto* sphere = hit<FlameSphereProjectile>(d, at(0));
    ASSERT_NE(sphere, nullptr);
    auto sparks = active<FlameSphereProjectile>(d->subProjectilePooler);
    EXPECT_EQ(sparks.size(), row.sparksPerHit);
    for (const auto* s : sparks) {
        EXPECT_TRUE(s->isExcluded(at(0))) << "a spark never hits the enemy it left";
        EXPECT_EQ(s->projectileData, nullptr);
        EXPECT_EQ(s->remainingPenetration(), 0);
    }
    // The row without picks has no sparks[0] to send on.
    if (row.sparksPerHit == 0) return;
    // The vector was filled before this hit, so the pool is read again to see the spark gone: with
    // both upgrades, 6 becomes 5.
    sparks[0]->hitEnemy(at(1));
    EXPECT_EQ(active(d->subProjectilePooler).size(), row.sparksPerHit - 1) << "a spark leaves at its first hit";
    EXPECT_EQ(bursts(), 1u) << "only the sphere burst; a spark never does";
}

// Upgrades 202 and 219 give three sparks apiece and add up, so both together give 3 + 3 = 6.
INSTANTIATE_TEST_SUITE_P(Picks, FlameSphereSparks,
                         ::testing::Values(SparkRow{{}, 0}, SparkRow{{202}, 3}, SparkRow{{219}, 3}, SparkRow{{202, 219}, 6}));

TEST_F(FlameSphereTest, TheIgniteValueGrowsWithItsUpgradeAndLastsSixPointOneSeconds) {
    start({{0, 1, 0}});
    EXPECT_FLOAT_EQ(d->igniteDamagePercent(), 0.02f);
    // Each pick of 212 adds 0.03 to the base of 0.02, so two picks make 0.08.
    take(d, 212);
    EXPECT_FLOAT_EQ(d->igniteDamagePercent(), 0.05f);
    take(d, 212);
    EXPECT_FLOAT_EQ(d->igniteDamagePercent(), 0.08f);
    // Without 209 the burst would not ignite; the enemy then receives the 0.08 reached by the
    // earlier picks.
    take(d, 209);
    hit<FlameSphereProjectile>(d, at(0));
    frames(2);  // the burst catches the enemy
    ASSERT_TRUE(at(0)->isIgnited());
    EXPECT_FLOAT_EQ(at(0)->getEffectValue(StatusEffectType::Ignite), 0.08f);
    // Time starts running only once the ignite is on, so its full length is measured.
    c->resume();
    EXPECT_NEAR(lasts(at(0), StatusEffectType::Ignite), 6.1f, 0.02f);
}

TEST_F(FlameSphereTest, BurstsIgniteWhatTheyCatchOnlyAfterTheirUpgrade) {
    // Enemy 1 stands 0.6 from enemy 0, inside the burst radius of 1; enemy 2 is 3 away and stays
    // outside.
    start({{0, 1, 0}, {0.6f, 1, 0}, {0, 4, 0}});
    hit<FlameSphereProjectile>(d, at(0));
    frames(2);
    EXPECT_FALSE(at(0)->isIgnited());
    EXPECT_FALSE(at(1)->isIgnited());
    EXPECT_TRUE(dealt(lost(at(1)), {100})) << "the burst hit its neighbour: " << lost(at(1));

    take(d, 209);
    // Clears the burst of the first hit, so any ignition below comes from one set off after 209
    // was taken.
    for (SkillExplosion* e : active<SkillExplosion>(d->explosionPooler)) e->returnToPool();
    frames(1);
    hit<FlameSphereProjectile>(d, at(0));
    frames(2);
    EXPECT_TRUE(at(0)->isIgnited());
    EXPECT_TRUE(at(1)->isIgnited()) << "caught by the burst, not by the sphere";
    EXPECT_FALSE(at(2)->isIgnited()) << "out of the burst";
}

TEST_F(FlameSphereTest, AnIgnitedEnemyBurstsWhenItDiesOnlyAfter203) {
    // Neighbours stand at least 2 apart, beyond the burst radius of 1, so igniting one leaves the
    // others plain.
    start({{0, 1, 0}, {0, 3, 0}, {2, 3, 0}}, 1000);
    Enemy* first = at(0);
    Enemy* ignited = at(1);
    Enemy* plain = at(2);  // the field's list shrinks as they die
    take(d, 209);
    // Without 203 an ignited enemy's death sets off nothing.
    hit<FlameSphereProjectile>(d, first);
    frames(2);
    for (SkillExplosion* e : active<SkillExplosion>(d->explosionPooler)) e->returnToPool();
    ASSERT_TRUE(first->isIgnited());
    // Damage equal to the remaining points kills outright, and it names no skill, so the outcome
    // depends on the ignite and not on the killer.
    first->takeDamage(DamageData::make(first->hp(), false, HeroSkillId::None, SkillClass::None, false));
    EXPECT_EQ(bursts(), 0u);

    take(d, 203);
    // A burst placed by hand ignites this enemy without a sphere hit.
    d->explosionPooler->pullCastedObjectNSetPosition<SkillExplosion>(ignited->position(), true)->explode(d, nullptr);
    frames(2);
    for (SkillExplosion* e : active<SkillExplosion>(d->explosionPooler)) e->returnToPool();
    ASSERT_TRUE(ignited->isIgnited());
    ASSERT_FALSE(plain->isIgnited());
    plain->takeDamage(DamageData::make(plain->hp(), false, HeroSkillId::None, SkillClass::None, false));
    EXPECT_EQ(bursts(), 0u) << "a death without fire sets off nothing";
    // Read before the kill, so the check does not depend on what dying does to the enemy's
    // position.
    const engine::Vector3 where = ignited->position();
    ignited->takeDamage(DamageData::make(ignited->hp(), false, HeroSkillId::None, SkillClass::None, false));
    const auto set = active<SkillExplosion>(d->explosionPooler);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_NEAR((set[0]->transform()->position() - where).magnitude(), 0, 1e-4f);
}

// The day hero 3's perk: every enemy the skill kills throws off 3 sparks, whoever killed it.
TEST_F(FlameSphereTest, UnderTheHeroPerkEveryKillThrowsOffThreeSparks) {
    // The hero, the mode and the buff built from them are shared beyond this test. A destructor
    // puts them back even when an ASSERT returns early, and rebuilds the buff last because it
    // follows from the other two.
    struct Restore {
        int32_t hero = HeroHelper::currentPlayerId();
        GameMode mode = StageHelper::selectingGameMode();
        ~Restore() {
            HeroHelper::setCurrentPlayerId(hero);
            StageHelper::setSelectingGameMode(mode);
            GameplayHelper::rebuildGemBuff();
        }
    } restore;
    HeroHelper::setCurrentPlayerId(3);
    StageHelper::setSelectingGameMode(GameMode::Day);
    GameplayHelper::rebuildGemBuff();
    ASSERT_TRUE(GameplayHelper::gemBuffOutgame().flameSphereSparkOnKill());
    // With 50 points an enemy dies to one hit of the sphere, a burst or a spark. No spark upgrade
    // is taken, so the sparks counted here come from the perk.
    start({{0, 1, 0}, {0.5f, 1, 0}, {0, 4, 0}, {2, 4, 0}}, 50);
    Enemy* byBurst = at(1);
    Enemy* bySpark = at(2);
    hit<FlameSphereProjectile>(d, at(0));
    EXPECT_EQ(active(d->subProjectilePooler).size(), 3u) << "killed by the sphere";
    frames(2);
    EXPECT_FALSE(byBurst->isAlive());
    EXPECT_EQ(active(d->subProjectilePooler).size(), 6u) << "and its neighbour by the burst";
    active<FlameSphereProjectile>(d->subProjectilePooler)[0]->hitEnemy(bySpark);
    EXPECT_FALSE(bySpark->isAlive());
    // The spark leaves at its hit and its kill adds three, so 6 becomes 8.
    EXPECT_EQ(active(d->subProjectilePooler).size(), 6u - 1u + 3u) << "a spark's kill starts a further chain";
}

TEST_F(FlameSphereTest, TheBurstRadiusFollowsTheRangeBuff) {
    auto r = record<FlameSphereAsset>(HeroSkillId::FlameSphere, {});
    r->damageRange = 1;
    r->rangeDamage = 50;
    r->explosionDuration = 0.3f;
    auto wide = day_test::upgrade(204);
    wide->rangeBuff = 0.5f;
    r->listUpgradeAsset->push_back(wide);
    // The field is built directly because the fixed list in start() holds no 204.
    field({r}, {{0, 1, 0}});
    d = director<FlameSphereDirector>(HeroSkillId::FlameSphere);
    EXPECT_FLOAT_EQ(d->explosionAsset()->damageRange, 1);
    take(d, 204);
    EXPECT_FLOAT_EQ(d->explosionAsset()->damageRange, 1.5f);
    // The buff widens the main burst from 1 to 1.5 but leaves the sparks' radius at zero.
    EXPECT_FLOAT_EQ(d->subProjectileAsset()->damageRange, 0);
}

}  // namespace
}  // namespace skills_a_test
