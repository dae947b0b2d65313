// The authored ArcaneMissile upgrades of the real game database, taken in a real run: each record is
// there with its chain, and each does what its pick promises (fan missiles, split and scatter
// sub-missiles, sharper sub-missiles, the burst where a missile lands).
#include <map>

#include "DayTestSupport.h"
#include "Helper/PersistenceAsset.h"

namespace day_test {
namespace {

class ArcaneMissileUpgradesTest : public DayTest {
protected:
    void SetUp() override {
        DayTest::SetUp();
        PersistenceAsset::setInstance(nullptr);  // the authored database
    }
    std::shared_ptr<SkillUpgradeAsset> upgrade(int32_t id) const {
        for (const auto& skill : PersistenceAsset::instance().listSkill)
            if (skill->skillId == HeroSkillId::ArcaneMissile)
                for (const auto& u : *skill->listUpgradeAsset)
                    if (u->id == id) return u;
        return nullptr;
    }
};

TEST_F(ArcaneMissileUpgradesTest, EveryUpgradeIsAuthoredWithItsChainAndBookLevel) {
    struct Row {
        int32_t id;
        std::vector<int32_t> dependency;
        int32_t unlockingLevel;
    };
    for (const Row& row : {Row{105, {101}, 0}, Row{106, {105}, 3}, Row{110, {111}, 5}, Row{111, {101}, 2},
                           Row{113, {111}, 7}, Row{115, {102}, 10}}) {
        const auto u = upgrade(row.id);
        ASSERT_TRUE(u) << row.id;
        EXPECT_EQ(u->upgradeDependency, row.dependency) << row.id;
        EXPECT_EQ(u->unlockingLevel, row.unlockingLevel) << row.id;
        EXPECT_FALSE(u->displayName.empty()) << row.id;
    }
}

TEST_F(ArcaneMissileUpgradesTest, EachPickChangesTheDirectorAsItsRecordSays) {
    GameController* c = play(stageOf({{{1, 1}}}), true);
    ASSERT_NE(c, nullptr);
    ArcaneMissileDirector* d = ArcaneMissileDirector::instance();
    ASSERT_NE(d, nullptr);
    Hero* hero = Hero::instance();
    auto take = [&](int32_t id) {
        hero->upgradeSkill(upgrade(id));
        frames(1);
    };
    take(105);
    EXPECT_EQ(d->extraMissileCount(), 1);
    take(106);
    EXPECT_EQ(d->extraMissileCount(), 2);
    take(111);
    EXPECT_EQ(d->projectileData()->splitMissileCount, 2);
    take(110);
    EXPECT_FLOAT_EQ(d->subProjectileDamageBuff(), 0.2f);
    take(113);
    EXPECT_EQ(d->projectileData()->splitMissileCount, 0);
    EXPECT_EQ(d->projectileData()->scatterMissileCount, 8);
    EXPECT_FLOAT_EQ(d->projectileAsset()->damageRange, 0.f) << "no burst before its pick";
    take(102);
    take(115);
    EXPECT_FLOAT_EQ(d->projectileAsset()->damageRange, 0.25f);
    EXPECT_GT(d->projectileAsset()->rangeDamage, 0.f) << "so a landing missile bursts";
}

}  // namespace
}  // namespace day_test
