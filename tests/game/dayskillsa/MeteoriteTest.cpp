// Meteorite in the day scene: one meteor bursts once, explosionDelay after its landing, where its
// target stood at the shot, on the day clock (a pause holds it); and what each upgrade does to the
// fall, the bursts and the stun.
#include <ostream>

#include "Game/Day/SkillDirector/Meteorite.h"
#include "Game/Day/SkillDirector/MeteoriteProjectile.h"
#include "SkillsATestSupport.h"

namespace skills_a_test {
namespace {

// Shoots a meteor with attack() and follows it on the day clock until its burst appears in one of
// the director's explosion pools. start() sets the delay, radius and damage that the expected
// values are worked out from, and leaves the day paused. Tests that wait for the landing resume
// the day before the shot and measure from now() at that moment. Damage is read afterwards as hp
// lost, with dealt() allowing for spread and criticals.
class MeteoriteTest : public SkillsATest {
protected:
    MeteoriteDirector* d = nullptr;
    static constexpr float DELAY = 0.5f;
    void start(std::vector<engine::Vector3> where) {
        auto r = record<MeteoriteAsset>(HeroSkillId::Meteorite, {1008, 1009, 1010, 1011});
        r->explosionDelay = DELAY;
        r->damageRange = 1;
        // Differs from the record's damage of 100, so a burst that dealt this amount would fail
        // the checks for a hit of 100.
        r->rangeDamage = 50;
        r->explosionDuration = 0.2f;
        field({r}, where);
        d = director<MeteoriteDirector>(HeroSkillId::Meteorite);
        ASSERT_NE(d, nullptr);
    }
    // Adds up both explosion pools, so a burst counts whichever pool it came from. It counts the
    // bursts live now, not those that have ever happened.
    size_t bursts() const {
        return active<SkillExplosion>(d->explosionPooler).size() + active<SkillExplosion>(d->explosionPooler2).size();
    }
};

TEST_F(MeteoriteTest, BurstsOnceAtLandingPlusDelayWhereTheTargetStoodAndAPauseHoldsIt) {
    // Both enemies share one spot, so after the target leaves, the bystander shows whether the
    // burst still comes there.
    start({{0, 2, 0}, {0, 2, 0}});
    Enemy* target = at(0);
    Enemy* bystander = at(1);  // stays on the spot
    c->resume();
    const float shot = now();
    d->attack(target);
    const auto meteors = active<MeteoriteProjectile>(d->projectilePooler);
    ASSERT_EQ(meteors.size(), 1u);
    MeteoriteProjectile* m = meteors[0];
    EXPECT_NEAR(m->landingTime() - shot, 1.f, 1e-4f) << "the effect's authored fall";
    // The new place is about 3.6 units from the old one, well outside the burst radius of 1.
    target->transform()->setPosition({3, 4, 0});  // it walks off
    gameSeconds(0.5f);
    c->pause();
    const float held = m->landingTime();
    // Half a second of the fall has passed. If these 2 s counted too, the meteor would be at 2.5
    // s, past its burst at 1.5 s, and bursts() would not be 0.
    seconds(2.f);  // engine time runs on, the day's does not
    EXPECT_EQ(bursts(), 0u);
    EXPECT_FLOAT_EQ(m->landingTime(), held);
    c->resume();
    int32_t starts = 0;
    float burstAt = -1;
    size_t was = 0;
    for (int i = 0; i < 60 * 4; ++i) {
        frames(1);
        const size_t n = bursts();
        // A burst stays live over several frames, so only a rise in the count marks a new one. The
        // loop runs well past the first burst, so a second would be noticed.
        if (n > was) {
            ++starts;
            if (burstAt < 0) burstAt = now() - shot;
        }
        was = n;
    }
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(burstAt, 1.f + DELAY, 1.5f / 60.f) << "on the day clock, the pause not counted";
    EXPECT_EQ(lost(target), 0) << "it had walked off the spot";
    EXPECT_TRUE(dealt(lost(bystander), {100})) << lost(bystander);
    EXPECT_TRUE(active(d->projectilePooler).empty());
}

struct MeteorRow {
    std::vector<int32_t> picks;
    float fall;               // seconds from the shot to landing
    float stun;               // seconds
    size_t bursts;            // on the bursting frame
    std::vector<float> hits;  // base damages the enemy on the spot takes
    float scale;              // of the meteor
    float radius;             // of the main burst's record
};
void PrintTo(const MeteorRow& r, std::ostream* os) { *os << "picks " << ::testing::PrintToString(r.picks); }

class MeteoriteUpgrade : public MeteoriteTest, public ::testing::WithParamInterface<MeteorRow> {};

TEST_P(MeteoriteUpgrade, ChangesTheMeteorAsItsPickSays) {
    const MeteorRow& row = GetParam();
    start({{0, 2, 0}});
    for (int32_t id : row.picks) take(d, id);
    Enemy* e = at(0);
    EXPECT_FLOAT_EQ(d->stunDuration(), row.stun);
    EXPECT_NEAR(d->explosionAsset()->damageRange, row.radius, 1e-5f);
    EXPECT_FLOAT_EQ(d->explosionAsset()->damage, 100) << "the bursts keep the record's damage";
    c->resume();
    const float shot = now();
    d->attack(e);
    auto* m = active<MeteoriteProjectile>(d->projectilePooler).at(0);
    EXPECT_NEAR(m->landingTime() - shot, row.fall, 1e-4f);
    EXPECT_NEAR(m->transform()->localScale().x, row.scale, 1e-5f);
    // Stops at the first frame with a live burst, so a row that expects 2 needs both to start on
    // that same frame.
    for (int i = 0; i < 60 * 3 && bursts() == 0; ++i) frames(1);
    EXPECT_EQ(bursts(), row.bursts);
    frames(2);
    EXPECT_TRUE(dealt(lost(e), row.hits)) << lost(e);
    EXPECT_TRUE(e->isStunned());
    const float stunnedFor = lasts(e, StatusEffectType::Stun);
    // The stun is already running when lasts() begins, because two frames were run after the burst
    // was seen. The tolerance of three frames covers that loss and the polling step.
    EXPECT_NEAR(stunnedFor, row.stun, 3.f / 60.f);
}

// 1009 divides the fall of 1 s by 1.75, about 0.57 s. 1010 adds a second burst of 250, and 400
// when taken twice. Each 1011 adds 1 s of stun, and 1008 brings both scale and radius to 1.8.
INSTANTIATE_TEST_SUITE_P(
    Picks, MeteoriteUpgrade,
    ::testing::Values(MeteorRow{{}, 1.f, 1.5f, 1, {100}, 1, 1}, MeteorRow{{1011}, 1.f, 2.5f, 1, {100}, 1, 1},
                      MeteorRow{{1011, 1011}, 1.f, 3.5f, 1, {100}, 1, 1},
                      MeteorRow{{1009}, 1.f / 1.75f, 1.5f, 1, {100}, 1, 1},
                      MeteorRow{{1010}, 1.f, 1.5f, 2, {100, 250}, 1, 1},
                      MeteorRow{{1010, 1010}, 1.f, 1.5f, 2, {100, 400}, 1, 1},
                      MeteorRow{{1008}, 1.f, 1.5f, 1, {100}, 1.8f, 1.8f}));

// 1009 acts on two values: the fall speed factor becomes 1.75 and the meteor's own damage 100 *
// 1.3 = 130. The burst has a record of its own, which must stay at 100.
TEST_F(MeteoriteTest, FasterFallAlsoRaisesTheMeteorsOwnDamageOnly) {
    start({{0, 2, 0}});
    take(d, 1009);
    EXPECT_FLOAT_EQ(d->sumDamageBuff(), 0.3f);
    EXPECT_FLOAT_EQ(d->projectileAsset()->damage, 130);
    EXPECT_FLOAT_EQ(d->explosionAsset()->damage, 100);
    EXPECT_FLOAT_EQ(d->falling(), 1.75f);
}

}  // namespace
}  // namespace skills_a_test
