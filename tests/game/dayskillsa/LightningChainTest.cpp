// LightningChain in the day scene: the jumps of a main bolt (counted by the bursts that upgrade 902
// sets off at every jump's pick), who a jump may pick, the bolt's direct hit and its two pulses,
// and the paralysis each upgrade lays.
#include <algorithm>
#include <ostream>

#include "Game/Day/SkillDirector/LightningChain.h"
#include "Game/Day/SkillDirector/LightningChainProjectile.h"
#include "SkillsATestSupport.h"

namespace skills_a_test {
namespace {

// Fires the main bolt by calling attack() on the director and reads the result out of its pools.
// start() puts one unlocked skill record into a day that field() leaves paused, so a test that
// needs day time to pass has to resume it. The direct hit and all jumps are resolved inside the
// attack() call, which is why the pools can be read right after it without running a frame. Tests
// that fire repeatedly call clear() after each shot, so that a count covers that shot alone.
class LightningChainTest : public SkillsATest {
protected:
    LightningChainDirector* d = nullptr;
    void start(std::vector<engine::Vector3> where) {
        // take() looks an upgrade up in this list and fails the test for an id that is not on it,
        // so a new row's picks must be added here too.
        auto r = record<LightningChainAsset>(HeroSkillId::LightningChain, {902, 905, 906, 907, 911, 912});
        r->rangeDamage = 50;
        r->explosionDuration = 0.3f;
        r->ejectionsTimes = 4;  // what the magic book shows; a run's bolts jump 3 + their upgrades
        field({r}, where);
        d = director<LightningChainDirector>(HeroSkillId::LightningChain);
        ASSERT_NE(d, nullptr);
    }
    // active() copies the live objects into a vector first, so returning them while looping does
    // not disturb the walk over the pool.
    void clear() {
        for (SkillProjectile* p : active(d->projectilePooler)) p->returnToPool();
        for (SkillProjectile* p : active(d->subLightningChainPooler)) p->returnToPool();
        for (SkillExplosion* e : active<SkillExplosion>(d->explosionPooler)) e->returnToPool();
    }
    static std::vector<engine::Vector3> five() { return {{0, 1, 0}, {1, 2, 0}, {-1, 2, 0}, {1.5f, 3, 0}, {-1.5f, 3, 0}}; }
};

struct JumpRow {
    std::vector<int32_t> picks;
    int32_t jumps;
};
void PrintTo(const JumpRow& r, std::ostream* os) { *os << "picks " << ::testing::PrintToString(r.picks); }

class LightningChainJumps : public LightningChainTest, public ::testing::WithParamInterface<JumpRow> {};

// Bursts give the exact number of jumps because a jump bursts even when it launches nothing.
// Sub-bolts give only an upper bound, as a pick of the jump's own start sends none out.
TEST_P(LightningChainJumps, AMainBoltAmongFiveEnemiesJumpsAsItsPicksSay) {
    const JumpRow& row = GetParam();
    start(five());
    take(d, 902);  // a burst at every jump's pick, so that each jump shows
    for (int32_t id : row.picks) take(d, id);
    EXPECT_EQ(d->ejectionsTimes(), row.jumps);
    for (int shot = 0; shot < 5; ++shot) {
        d->attack(at(0));
        // With 905 alone the bolt jumps 5 times, so 6 bursts are live: one for the direct hit and
        // five for the jumps.
        EXPECT_EQ(active<SkillExplosion>(d->explosionPooler).size(), static_cast<size_t>(1 + row.jumps))
            << "the direct hit's burst and one per jump";
        const size_t out = active(d->subLightningChainPooler).size();
        EXPECT_LE(out, static_cast<size_t>(row.jumps)) << "a jump whose pick is its own start is skipped";
        clear();
    }
}

// 905, 906 and 912 add two jumps each to the basic 3, giving 5, 7 and 9. 907 and 911 lengthen the
// paralysis and must leave the number of jumps alone.
INSTANTIATE_TEST_SUITE_P(Picks, LightningChainJumps,
                         ::testing::Values(JumpRow{{}, 3}, JumpRow{{905}, 5}, JumpRow{{905, 906}, 7},
                                           JumpRow{{905, 906, 912}, 9}, JumpRow{{907, 911}, 3}));

TEST_F(LightningChainTest, AJumpLeavesOutOnlyTheEnemyItStartsFrom) {
    start(five());
    Enemy* struck = at(0);
    int32_t launched = 0, backToStruck = 0;
    // At 3 jumps a shot, 60 shots make 180 picks. A share of 0.8 is 144 launched bolts, and the
    // tolerance of 0.08 admits about 130 to 158.
    const int shots = 60;
    for (int shot = 0; shot < shots; ++shot) {
        d->attack(struck);
        for (auto* sub : active<LightningChainProjectile>(d->subLightningChainPooler)) {
            ++launched;
            ASSERT_NE(sub->target(), nullptr);
            EXPECT_FALSE(sub->isExcluded(sub->target())) << "never at the enemy it leaves";
            EXPECT_EQ(sub->projectileData, nullptr) << "a sub-bolt never chains";
            // Only a jump that starts from another enemy can come back to the struck one, so this
            // counts second or later jumps.
            if (sub->target() == struck) ++backToStruck;
        }
        clear();
    }
    EXPECT_GT(backToStruck, 0) << "an enemy struck earlier in the chain may be picked again";
    // A pick is one of the five; only a pick of the start is skipped: 4 in 5 jumps go out.
    EXPECT_NEAR(static_cast<float>(launched) / (3.f * shots), 0.8f, 0.08f);
}

// A lone enemy is the start of every jump and also its only possible pick, so no sub-bolt can add
// to the damage counted here.
TEST_F(LightningChainTest, WithOneEnemyEveryJumpIsSkippedAndTheBoltHitsItOnceDirectlyAndOncePerPulse) {
    start({{0, 2, 0}});
    Enemy* e = at(0);
    c->resume();
    d->attack(e);
    EXPECT_TRUE(active(d->subLightningChainPooler).empty());
    EXPECT_TRUE(dealt(lost(e), {100})) << "the direct hit at once: " << lost(e);
    gameSeconds(0.6f);
    // Three plain hits of 100 lose 282 to 315 hp, while two lose 188 to 210. The ranges stay apart
    // with criticals as well, so a missing or extra pulse fails the check.
    EXPECT_TRUE(dealt(lost(e), {100, 100, 100})) << "and one hit in each of the two pulses: " << lost(e);
    EXPECT_TRUE(active(d->projectilePooler).empty()) << "gone after its second pulse";
}

TEST_F(LightningChainTest, SubBoltsDealTheUnbuffedDamage) {
    auto r = record<LightningChainAsset>(HeroSkillId::LightningChain, {});
    // The 1 is the upgrade's value: it raises the main bolt from 100 to 100 * (1 + 1) = 200, while
    // the sub-bolt's record stays at 100. It is added by hand because record() makes upgrades
    // without a chosen value.
    r->listUpgradeAsset->push_back(day_test::upgrade(908, 1.f));
    field({r}, {{0, 1, 0}, {0, 3, 0}});
    d = director<LightningChainDirector>(HeroSkillId::LightningChain);
    take(d, 908);
    EXPECT_FLOAT_EQ(d->projectileAsset()->damage, 200);
    EXPECT_FLOAT_EQ(d->subProjectileAsset()->damage, 100);
}

struct ParalyzeRow {
    std::vector<int32_t> picks;
    float seconds;
    float rangeBuff;
    float damageRange;
};
void PrintTo(const ParalyzeRow& r, std::ostream* os) { *os << "picks " << ::testing::PrintToString(r.picks); }

class LightningChainParalyze : public LightningChainTest, public ::testing::WithParamInterface<ParalyzeRow> {};

TEST_P(LightningChainParalyze, AHitParalysesAsLongAsItsPicksSay) {
    const ParalyzeRow& row = GetParam();
    start({{0, 2, 0}});
    for (int32_t id : row.picks) take(d, id);
    EXPECT_FLOAT_EQ(d->paralyzedEffectDuration(), row.seconds);
    EXPECT_FLOAT_EQ(d->sumRangeBuff(), row.rangeBuff);
    EXPECT_NEAR(d->projectileAsset()->damageRange, row.damageRange, 1e-5f);
    auto* bolt = hit<LightningChainProjectile>(d, at(0));
    ASSERT_NE(bolt, nullptr);
    // The bolt and any burst go back to their pools before the day resumes, since another hit from
    // them could renew the paralysis and spoil the time measured.
    bolt->returnToPool();
    clear();
    c->resume();
    // The effect is polled once a frame, so the tolerance is a little over one frame of 1/60 s.
    EXPECT_NEAR(lasts(at(0), StatusEffectType::Paralyze), row.seconds, 0.02f);
}

// 907 and 911 each add 1 s to the basic 0.5 s, and 911 also adds 0.4 to the range buff. Each 902
// adds 0.35 to the damage range, so taking it twice gives 0.7.
INSTANTIATE_TEST_SUITE_P(Picks, LightningChainParalyze,
                         ::testing::Values(ParalyzeRow{{}, 0.5f, 0, 0}, ParalyzeRow{{907}, 1.5f, 0, 0},
                                           ParalyzeRow{{907, 911}, 2.5f, 0.4f, 0}, ParalyzeRow{{902}, 0.5f, 0, 0.35f},
                                           ParalyzeRow{{902, 902}, 0.5f, 0, 0.7f}));

}  // namespace
}  // namespace skills_a_test
