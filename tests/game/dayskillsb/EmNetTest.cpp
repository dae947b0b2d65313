// EmNet on the day field: a net spread from the hero within its arc pulses its count on the engine
// clock; every enemy inside at a pulse is hit, pushed back and paralysed; upgrades widen the net and
// strengthen the push.
#include <cmath>

#include "Game/Day/SkillDirector/EmNet.h"
#include "Game/Day/SkillDirector/EmNetProjectile.h"
#include "ZoneSkillTestSupport.h"

namespace zone_test {
namespace {

std::shared_ptr<EmNetAsset> emNet(int32_t pulses = 4, float interval = 0.5f) {
    auto s = skillRecord<EmNetAsset>(HeroSkillId::EmNet, SkillClass::Lightning, {1205, 1206, 1208});
    s->damage = 50;
    s->cooldown = 60;
    s->projectileLifetime = 3;
    s->damageTimes = pulses;
    s->damageInterval = interval;
    return s;
}

class EmNetTest : public ZoneSkillTest {
protected:
    EmNetDirector* d() const { return EmNetDirector::instance(); }
    std::vector<EmNetProjectile*> nets() const { return active<EmNetProjectile>(d()->projectilePooler.get()); }
    engine::Vector3 from() const { return Hero::instance()->shootingPoint->position(); }
    // A point `distance` from the shooting point at `degrees` from the x axis.
    engine::Vector3 at(float degrees, float distance) const {
        const float r = degrees / 57.29577951308232f;
        return from() + engine::Vector3{std::cos(r) * distance, std::sin(r) * distance, 0};
    }
};

TEST_F(EmNetTest, ANetOfFourPulsesHitsAnEnemyInsideFourTimesAndLeavesOnTheNextStep) {
    ASSERT_TRUE(start(emNet(4)));
    // The net turns to at most 40 degrees, so its target stands there.
    LoggingEnemy* e = target(at(40, 2.f));
    ASSERT_TRUE(framesUntil([&] { return !nets().empty(); }, 10));
    EmNetProjectile* net = nets().front();
    ASSERT_TRUE(framesUntil([&] { return net->pulsesLeft() == 0; }, 60 * 3));
    frames(1);
    EXPECT_FALSE(net->gameObject()->activeSelf());
    EXPECT_EQ(e->count(HeroSkillId::EmNet), 4);
    EXPECT_TRUE(e->isParalyzed());
    frames(60);
    EXPECT_EQ(e->count(HeroSkillId::EmNet), 4);
}

TEST_F(EmNetTest, TheNetTurnsTowardItsTargetWithinMinus35To40Degrees) {
    ASSERT_TRUE(start(emNet()));
    frames(1);
    struct Row {
        float targetDegrees;
        float netDegrees;
    };
    for (const Row& row : {Row{90, 40}, Row{-60, -35}, Row{10, 10}, Row{40, 40}, Row{170, 40}}) {
        SCOPED_TRACE(row.targetDegrees);
        auto* net = d()->projectilePooler->pullCastedObject<EmNetProjectile>(true);
        net->transform()->setPosition(from());
        net->setData(d(), d()->projectileAsset(), nullptr);
        net->attack(at(row.targetDegrees, 3.f) - from());
        const engine::Vector3 dir = net->movementDirectionNormalized();
        EXPECT_NEAR(std::atan2(dir.y, dir.x) * 57.29577951308232f, row.netDegrees, 1e-3f);
        // The net spreads along its up axis.
        EXPECT_NEAR(net->transform()->rotationZ(), row.netDegrees - 90, 1e-3f);
        net->returnToPool();
    }
}

TEST_F(EmNetTest, UpgradesWidenTheNetAndStrengthenThePushWhileTheParalysisStaysTwoSeconds) {
    struct Row {
        std::vector<int32_t> upgrades;
        float width;
        float knockback;
    };
    const Row rows[] = {
        {{}, 1.f, 0.1f},
        {{1206}, 1.f, 0.175f},
        {{1206, 1208}, 1.f, 0.325f},
        {{1205}, 1.7f, 0.1f},
        {{1205, 1205}, 2.4f, 0.1f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.upgrades));
        ASSERT_TRUE(start(emNet(1), row.upgrades));
        LoggingEnemy* e = target(at(40, 2.f));
        ASSERT_TRUE(framesUntil([&] { return !nets().empty(); }, 10));
        EXPECT_NEAR(nets().front()->transform()->localScale().x, row.width, 1e-5f);
        EXPECT_NEAR(d()->knockbackEffect(), row.knockback, 1e-5f);
        ASSERT_TRUE(framesUntil([&] { return e->count(HeroSkillId::EmNet) == 1; }, 30));
        const float hit = e->hits.back().dayTime;
        gameSeconds(hit + 1.9f - c->time());
        EXPECT_TRUE(e->isParalyzed());
        gameSeconds(0.2f);
        EXPECT_FALSE(e->isParalyzed());
    }
}

TEST_F(EmNetTest, PulsesAndFramesKeepEngineTimeAtGameSpeedTwo) {
    ASSERT_TRUE(start(emNet(4, 0.5f)));
    c->setTimeScale(2);
    LoggingEnemy* e = target(at(40, 2.f));
    ASSERT_TRUE(framesUntil([&] { return !nets().empty(); }, 10));
    EmNetProjectile* net = nets().front();
    const int32_t firstFrame = net->spriteIndex();
    frames(8);  // a little over 0.1 s of engine time: one frame further
    EXPECT_EQ(net->spriteIndex(), (firstFrame + 1) % 3);
    ASSERT_TRUE(framesUntil([&] { return e->count(HeroSkillId::EmNet) == 4; }, 60 * 4));
    for (size_t i = 1; i < e->hits.size(); ++i)
        EXPECT_NEAR(e->hits[i].engineTime - e->hits[i - 1].engineTime, 0.5f, 1.f / 60 + 1e-4f) << i;
}

}  // namespace
}  // namespace zone_test
