// Hurricane in the day scene: the whirlwinds of one shot, the whirlwinds a hit throws off after
// upgrade 1301, and the ring that pulls the live enemies inside toward a whirlwind's centre.
#include <ostream>

#include "Game/Day/SkillDirector/Hurricane.h"
#include "Game/Day/SkillDirector/HurricaneProjectile.h"
#include "SkillsATestSupport.h"

namespace skills_a_test {
namespace {

// Checks whirlwinds at three points: as a shot releases them, as a hit throws off another, and as
// one stands beside an enemy and pulls it. The director keeps main whirlwinds in projectilePooler
// and secondary ones in subHurricanePooler, and the tests tell them apart by counting each pool.
// Shots and hits are read back at once, but the pull needs a few frames before the ring notices
// who is inside. Those frames run while the game is paused, which keeps the force steady enough to
// compare.
class HurricaneTest : public SkillsATest {
protected:
    HurricaneDirector* d = nullptr;
    void start(std::vector<engine::Vector3> where) {
        auto r = record<HurricaneAsset>(HeroSkillId::Hurricane, {1301, 1302, 1303});
        r->damageRange = 0.3f;
        // High penetration lets a main whirlwind outlast its hits.
        r->penetration = 99;
        field({r}, where);
        d = director<HurricaneDirector>(HeroSkillId::Hurricane);
        ASSERT_NE(d, nullptr);
    }
};

struct ShotRow {
    std::vector<int32_t> picks;
    size_t main, sub;  // whirlwinds per shot from each pool
};
void PrintTo(const ShotRow& r, std::ostream* os) { *os << "picks " << ::testing::PrintToString(r.picks); }

class HurricaneShot : public HurricaneTest, public ::testing::WithParamInterface<ShotRow> {};

TEST_P(HurricaneShot, ReleasesItsWhirlwindsAtTheTarget) {
    const ShotRow& row = GetParam();
    start({{0, 2, 0}});
    for (int32_t id : row.picks) take(d, id);
    // No frame runs between the attack and the counts, so they hold just what this one shot
    // released.
    d->attack(at(0));
    const auto main = active(d->projectilePooler);
    const auto sub = active(d->subHurricanePooler);
    EXPECT_EQ(main.size(), row.main);
    EXPECT_EQ(sub.size(), row.sub);
    const engine::Vector3 from = Hero::instance()->shootingPoint->position();
    const engine::Vector3 toward = at(0)->position() - from;
    // Dividing by the length gives a unit vector to compare with. Extra whirlwinds share this aim
    // and do not fan out.
    const engine::Vector3 aim = toward / toward.magnitude();
    for (const auto* w : main) EXPECT_NEAR((w->movementDirectionNormalized() - aim).magnitude(), 0, 1e-4f);
    for (const auto* w : sub) EXPECT_NEAR((w->movementDirectionNormalized() - aim).magnitude(), 0, 1e-4f);
}

// Each pick of 1302 adds one main whirlwind, 1 to 2 to 3, while the secondary count stays at 1;
// 1303 changes neither count.
INSTANTIATE_TEST_SUITE_P(Picks, HurricaneShot,
                         ::testing::Values(ShotRow{{}, 1, 1}, ShotRow{{1302}, 2, 1}, ShotRow{{1302, 1302}, 3, 1},
                                           ShotRow{{1303}, 1, 1}));

TEST_F(HurricaneTest, ItsUpgradesActWhicheverListTheyAreAuthoredIn) {
    start({{0, 2, 0}});
    // This object shares its id with an upgrade in the record's list but is a separate instance:
    // the effect applies, yet the level stays at 1.
    Hero::instance()->upgradeSkill(day_test::upgrade(1302));  // in no list of this skill's own
    frames(1);
    EXPECT_EQ(d->extraHurricaneCount(), 1);
    EXPECT_EQ(d->upgradedLevel(), 1) << "only its own list's picks count as its levels";
}

TEST_F(HurricaneTest, AfterItsUpgradeAHitThrowsOffOneWhirlwindThatNeverThrowsOffMore) {
    start({{0, 1, 0}, {0, 3, 0}});
    hit<HurricaneProjectile>(d, at(0));
    EXPECT_TRUE(active(d->subHurricanePooler).empty()) << "none before 1301";

    take(d, 1301);
    hit<HurricaneProjectile>(d, at(0));
    auto thrown = active<HurricaneProjectile>(d->subHurricanePooler);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_TRUE(thrown[0]->isExcluded(at(0)));
    EXPECT_EQ(thrown[0]->projectileData, nullptr);
    EXPECT_FLOAT_EQ(thrown[0]->projectileSkillAsset()->damageRange, 0);
    EXPECT_GT(thrown[0]->remainingLifetime(), 0) << "launched";
    // Taking the difference leaves only the loss caused by the thrown-off whirlwind.
    const int32_t before = lost(at(1));
    thrown[0]->hitEnemy(at(1));
    EXPECT_TRUE(dealt(lost(at(1)) - before, {100}));
    // The count of 1 shows two things: the whirlwind survives its own hit, and it adds no other to
    // the pool.
    EXPECT_EQ(active(d->subHurricanePooler).size(), 1u) << "a thrown-off whirlwind throws off nothing";
}

TEST_F(HurricaneTest, TheRingPullsALiveEnemyTowardTheCentreAndLetsItGoWhenItLeaves) {
    start({{0, 2, 0}});
    Enemy* e = at(0);
    auto* w = dynamic_cast<HurricaneProjectile*>(d->pullProjectile());
    ASSERT_NE(w, nullptr);
    // The whirlwind is prepared but not launched by the test, so it stays where it is put.
    d->prepareProjectile(w);
    // Standing 0.3 to the enemy's right, it must pull along positive x only, with the full
    // PULL_FORCE.
    w->transform()->setPosition(e->position() + engine::Vector3{0.3f, 0, 0});
    frames(3);  // paused: the pull is set by the ring and nothing fades it
    EXPECT_NEAR(e->pullForce().x, HurricaneDirector::PULL_FORCE, 1e-4f);
    EXPECT_NEAR(e->pullForce().y, 0, 1e-4f);
    // Three units away the enemy is outside the ring, and the force must drop to zero, not linger
    // at its last value.
    w->transform()->setPosition(e->position() + engine::Vector3{3, 0, 0});
    frames(3);
    EXPECT_NEAR(e->pullForce().magnitude(), 0, 1e-6f) << "released when it left the ring";
}

TEST_F(HurricaneTest, ADeadEnemyInTheRingIsNotPulled) {
    start({{0, 2, 0}, {0, 4, 0}});
    Enemy* e = at(0);
    e->takeDamage(DamageData::make(e->hp(), false, HeroSkillId::None, SkillClass::None, false));
    ASSERT_FALSE(e->isAlive());
    auto* w = dynamic_cast<HurricaneProjectile*>(d->pullProjectile());
    d->prepareProjectile(w);
    // The same offset pulls a live enemy, so a zero force here is due to the death and not to the
    // distance.
    w->transform()->setPosition(e->position() + engine::Vector3{0.3f, 0, 0});
    frames(3);
    EXPECT_NEAR(e->pullForce().magnitude(), 0, 1e-6f);
}

}  // namespace
}  // namespace skills_a_test
