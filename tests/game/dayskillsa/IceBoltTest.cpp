// IceBolt in the day scene: what each upgrade does to a shot and to a hit, the shards of a main
// bolt's first hit, and frostbite that stacks to five layers, ends and can be laid again.
#include <algorithm>
#include <cmath>
#include <ostream>

#include "Game/Day/SkillDirector/IceBolt.h"
#include "Game/Day/SkillDirector/IceBoltProjectile.h"
#include "SkillsATestSupport.h"

namespace skills_a_test {
namespace {

class IceBoltTest : public SkillsATest {
protected:
    IceBoltDirector* d = nullptr;
    void SetUp() override { SkillsATest::SetUp(); }
    void start(std::vector<engine::Vector3> where) {
        field({record<IceBoltAsset>(HeroSkillId::IceBolt, {309, 310, 311, 312, 313, 314, 315, 316, 317})}, where);
        d = director<IceBoltDirector>(HeroSkillId::IceBolt);
        ASSERT_NE(d, nullptr);
    }
    // Every bolt and shard still flying goes back, so that only the hits a test makes count.
    void calmField() {
        for (SkillProjectile* p : active(d->projectilePooler)) p->returnToPool();
        for (SkillProjectile* p : active(d->subIcePooler)) p->returnToPool();
    }
    // How long `e` stays frozen from now, to the step.
    float frozenFor(Enemy* e) {
        const float t0 = now();
        for (int i = 0; i < 60 * 10 && e->isFrozen(); ++i) frames(1);
        return now() - t0;
    }
};

struct UpgradeRow {
    std::vector<int32_t> picks;
    size_t bolts;       // per shot
    float freeze;       // seconds a main hit freezes
    float knockback;    // given by a main hit
    int32_t frostbite;  // layers after one main hit
    size_t shards;      // from a main bolt's first hit
};
void PrintTo(const UpgradeRow& r, std::ostream* os) { *os << "picks " << ::testing::PrintToString(r.picks); }

class IceBoltUpgrade : public IceBoltTest, public ::testing::WithParamInterface<UpgradeRow> {};

TEST_P(IceBoltUpgrade, ChangesTheShotAndTheHitAsItsPickSays) {
    const UpgradeRow& row = GetParam();
    start({{0, 1, 0}, {1.5f, 2.5f, 0}, {-1.5f, 2.5f, 0}});
    for (int32_t id : row.picks) take(d, id);
    Enemy* e = at(0);
    d->attack(e);
    EXPECT_EQ(active(d->projectilePooler).size(), row.bolts);
    calmField();  // only the hit below counts
    auto* bolt = hit<IceBoltProjectile>(d, e);
    ASSERT_NE(bolt, nullptr);
    EXPECT_FLOAT_EQ(e->knockbackSpeed(), row.knockback);
    EXPECT_EQ(e->getEffectLayerStacked(StatusEffectType::Frostbite), row.frostbite);
    EXPECT_EQ(active(d->subIcePooler).size(), row.shards);
    calmField();
    c->resume();
    EXPECT_NEAR(frozenFor(e), row.freeze, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Picks, IceBoltUpgrade,
                         ::testing::Values(UpgradeRow{{}, 1, 0.3f, 0.5f, 0, 0}, UpgradeRow{{309}, 1, 2.3f, 0.5f, 0, 0},
                                           UpgradeRow{{309, 309}, 1, 4.3f, 0.5f, 0, 0}, UpgradeRow{{311}, 1, 0.3f, 1.5f, 0, 0},
                                           UpgradeRow{{313}, 1, 0.3f, 0.5f, 1, 0}, UpgradeRow{{310}, 1, 0.3f, 0.5f, 0, 3},
                                           UpgradeRow{{310, 310}, 1, 0.3f, 0.5f, 0, 6}, UpgradeRow{{317}, 2, 0.3f, 0.5f, 0, 0},
                                           UpgradeRow{{317, 317}, 3, 0.3f, 0.5f, 0, 0}, UpgradeRow{{315}, 1, 0.3f, 0.5f, 0, 0}));

TEST_F(IceBoltTest, AFanTurnsItsBoltsFiveDegreesEachWay) {
    start({{0, 2, 0}});
    take(d, 317);
    take(d, 317);
    d->attack(at(0));
    const auto bolts = active(d->projectilePooler);
    ASSERT_EQ(bolts.size(), 3u);
    const auto angle = [](const SkillProjectile* p) {
        const engine::Vector3 v = p->movementDirectionNormalized();
        return std::atan2(v.y, v.x) * 180.f / 3.14159265f;
    };
    const float first = angle(bolts[0]);
    std::vector<float> turns;
    for (size_t i = 1; i < bolts.size(); ++i) turns.push_back(std::round(angle(bolts[i]) - first));
    std::sort(turns.begin(), turns.end());
    EXPECT_EQ(turns, (std::vector<float>{-5, 5}));
}

TEST_F(IceBoltTest, ShardsComeFromTheFirstHitOnlyAndNeverHitTheirSource) {
    start({{0, 1, 0}, {0, 3.5f, 0}, {2, 3.5f, 0}});
    take(d, 310);
    Enemy* source = at(0);
    auto* bolt = hit<IceBoltProjectile>(d, source);
    const int32_t byBolt = lost(source);
    auto shards = active<IceBoltProjectile>(d->subIcePooler);
    ASSERT_EQ(shards.size(), 3u);
    for (IceBoltProjectile* s : shards) {
        EXPECT_TRUE(s->isSubProjectile);
        EXPECT_TRUE(s->isExcluded(source));
    }
    bolt->hitEnemy(at(1));  // the same bolt pierces on: no second split
    EXPECT_EQ(active(d->subIcePooler).size(), 3u);
    shards[0]->hitEnemy(at(2));  // a shard never splits
    EXPECT_EQ(active(d->subIcePooler).size(), 3u - 1u) << "a shard without penetration leaves at its hit";
    c->resume();
    gameSeconds(1.f);
    EXPECT_EQ(lost(source), byBolt) << "the shards flew out of their source without touching it";
}

struct ShardRow {
    std::vector<int32_t> picks;
    float knockback;
    int32_t frostbite;
    float freeze;
};
void PrintTo(const ShardRow& r, std::ostream* os) { *os << "picks " << ::testing::PrintToString(r.picks); }

class IceBoltShards : public IceBoltTest, public ::testing::WithParamInterface<ShardRow> {};

TEST_P(IceBoltShards, TakeTheirOwnEffectsFromTheirUpgrades) {
    const ShardRow& row = GetParam();
    start({{0, 1, 0}, {0, 3, 0}});
    for (int32_t id : row.picks) take(d, id);
    hit<IceBoltProjectile>(d, at(0));
    auto shards = active<IceBoltProjectile>(d->subIcePooler);
    ASSERT_FALSE(shards.empty());
    Enemy* e = at(1);
    shards[0]->hitEnemy(e);
    EXPECT_FLOAT_EQ(e->knockbackSpeed(), row.knockback);
    EXPECT_EQ(e->getEffectLayerStacked(StatusEffectType::Frostbite), row.frostbite);
    calmField();
    c->resume();
    EXPECT_NEAR(frozenFor(e), row.freeze, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Picks, IceBoltShards,
                         ::testing::Values(ShardRow{{310}, 0.5f, 0, 0}, ShardRow{{310, 314}, 0.5f, 1, 0},
                                           // the copy was taken before the main bolts' frostbite
                                           ShardRow{{310, 316, 313}, 0.5f, 0, 0.3f}, ShardRow{{310, 309, 316}, 0.5f, 0, 2.3f},
                                           // a later freeze pick does not reach the shards
                                           ShardRow{{310, 309, 316, 309}, 0.5f, 0, 2.3f},
                                           // their knockback follows the main bolts'
                                           ShardRow{{310, 316, 311}, 1.5f, 0, 0.3f}));

TEST_F(IceBoltTest, ShardDamageIsTheRecordsTimesOnePointEightWhateverTheMainBuffs) {
    auto ice = record<IceBoltAsset>(HeroSkillId::IceBolt, {310, 312});
    ice->listUpgradeAsset->push_back(day_test::upgrade(302, 0.5f));
    field({ice}, {{0, 1, 0}, {0, 3, 0}});
    d = director<IceBoltDirector>(HeroSkillId::IceBolt);
    take(d, 302);
    take(d, 310);
    take(d, 312);
    hit<IceBoltProjectile>(d, at(0));
    auto shards = active<IceBoltProjectile>(d->subIcePooler);
    ASSERT_FALSE(shards.empty());
    shards[0]->hitEnemy(at(1));
    const int32_t damage = lost(at(1));
    EXPECT_TRUE((damage >= 171 && damage <= 189) || (damage >= 441 && damage <= 459)) << damage;
}

TEST_F(IceBoltTest, FrostbiteStacksToFiveLayersEndsAndIsLaidAgain) {
    // Five layers burn a tenth of the enemy's points a second: a kind whose frostbite lasts a fifth
    // as long (2 s) lives to see it end.
    groundEffectFactor[StatusEffectType::Frostbite] = -0.8f;
    start({{0, 1, 0}});
    take(d, 313);
    Enemy* e = at(0);
    for (int i = 0; i < 7; ++i) hit<IceBoltProjectile>(d, e);
    EXPECT_EQ(e->getEffectLayerStacked(StatusEffectType::Frostbite), 5) << "capped";
    EXPECT_NEAR(e->getEffectValue(StatusEffectType::Frostbite), 0.1f, 1e-5f);
    EXPECT_TRUE(e->isFrostbite());
    c->resume();
    gameSeconds(2.2f);
    ASSERT_TRUE(e->isAlive());
    EXPECT_FALSE(e->isFrostbite());
    EXPECT_EQ(e->getEffectLayerStacked(StatusEffectType::Frostbite), 0) << "the ended layers are gone";
    hit<IceBoltProjectile>(d, e);
    EXPECT_TRUE(e->isFrostbite()) << "a frostbitten-out enemy takes frostbite again";
    EXPECT_EQ(e->getEffectLayerStacked(StatusEffectType::Frostbite), 1);
    EXPECT_NEAR(e->getEffectValue(StatusEffectType::Frostbite), 0.02f, 1e-5f);
}

}  // namespace
}  // namespace skills_a_test
