// The building records the controller serves: authored levels, the levels past them (prices
// doubled per level and saturated, effect steps per kind, turret damage x1.1), the unleveled
// kinds, and the turret's own rules for one shot (low hit points, critical hits, ATM gold).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "Game/TowerDefense/AssetHolderTd.h"
#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdMonster.h"
#include "Game/TowerDefense/TdTurret.h"
#include "Kestrum/Utility/GameRandom.h"
#include "support/Headless.h"

namespace {

// These tests give a controller short authored lists, ask it for levels inside and beyond them,
// and compare the records it returns. Levels count from zero, so a list of n records covers levels
// 0 to n - 1 and level n is the first computed one, grown from the last authored record. The shot
// tests further down need no controller: they set a turret's and a monster's fields directly and
// check the damage or gold that results.
std::shared_ptr<TdRoomItemAsset> level(int64_t gold, int32_t energy, int64_t effect) {
    auto a = std::make_shared<TdRoomItemAsset>();
    a->priceGold = gold;
    a->priceEnergy = energy;
    a->effectValue = effect;
    return a;
}

class TdBuildingRecordsTest : public vessim::test::HeadlessTest {
protected:
    void SetUp() override {
        auto* holder = engine::GameObject::create("Assets")->addComponent<AssetHolderTd>();
        TdBuildingAssets& a = holder->assets;
        // The list lengths decide where computed levels begin: level 2 for the bed, 3 for the
        // door, and 1 for the energy tower and the turret.
        a.listAssetBed = {level(0, 0, 10), level(150, 0, 16)};
        a.listAssetDoor = {level(0, 0, 1000), level(300, 20, 1600), level(600, 40, 2400)};
        a.listAssetEnergyTower = {level(120, 0, 2)};
        auto turret = std::make_shared<TdTurretAsset>();
        turret->priceGold = 100;
        turret->priceEnergy = 10;
        turret->stat = {55, 1.5f, 4.f};
        a.listAssetTurret = {turret};
        // Kept in the fixture as well, so a test can check that the controller returns this very
        // object.
        repair = level(250, 0, 0);
        a.assetRepairStation = repair;
        engine::GameObject* go = engine::GameObject::create("Controller");
        // The object is switched off before the controller is added; in the other order the
        // component would sit on an active object and could wake.
        go->setActive(false);  // never woken: no map is loaded
        controller = go->addComponent<TdController>();
    }
    TdRoomItemAssetPtr repair;
    TdController* controller = nullptr;
};

TEST_F(TdBuildingRecordsTest, LevelsPastTheListGrowPerKind) {
    struct Case {
        TdRoomItemType type;
        int32_t level;
        int64_t gold;
        int32_t energy;
        int64_t effect;
    };
    // Door level 4 lies two past the last authored level 2, so gold is 600 x 2 x 2 = 2400, energy
    // 40 x 2 x 2 = 160, and the effect gains 2400 over the two levels. Energy tower level 2 is
    // also two past its single record: 120 x 4 = 480 gold, and 60 more effect.
    const Case cases[] = {
        {TdRoomItemType::Bed, 1, 150, 0, 16},            // authored
        {TdRoomItemType::Bed, 2, 300, 0, 16 + 5000},     // first past the list
        {TdRoomItemType::Door, 4, 2400, 160, 2400 + 2400},
        {TdRoomItemType::EnergyTower, 2, 480, 0, 2 + 60},
        {TdRoomItemType::Turret, 1, 200, 20, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(enumName(k.type)) + " level " + std::to_string(k.level));
        const TdRoomItemAssetPtr a = controller->getItemAsset(k.type, k.level);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->priceGold, k.gold);
        EXPECT_EQ(a->priceEnergy, k.energy);
        EXPECT_EQ(a->effectValue, k.effect);
    }
    // A level past the list is a new record at every call; the authored one is shared.
    EXPECT_NE(controller->getItemAsset(TdRoomItemType::Bed, 3), controller->getItemAsset(TdRoomItemType::Bed, 3));
    // Comparing shared pointers compares addresses, not contents: this line wants one object
    // returned twice, the line above two separate ones.
    EXPECT_EQ(controller->getItemAsset(TdRoomItemType::Bed, 0), controller->getItemAsset(TdRoomItemType::Bed, 0));
}

TEST_F(TdBuildingRecordsTest, ATurretPastTheListHitsHarderWithItsOwnStats) {
    // The controller returns the base record type, and the stats live on TdTurretAsset. The cast
    // gives null if a computed turret level came back as a plain record.
    const auto one = std::dynamic_pointer_cast<const TdTurretAsset>(controller->getItemAsset(TdRoomItemType::Turret, 1));
    const auto three = std::dynamic_pointer_cast<const TdTurretAsset>(controller->getItemAsset(TdRoomItemType::Turret, 3));
    ASSERT_TRUE(one && three);
    // The fraction is cut off, not rounded: 1.1 x 55 = 60.5 gives 60, and at level 3, 1.331 x 55 =
    // 73.2 gives 73.
    EXPECT_EQ(one->stat.damage, static_cast<int64_t>(1.1f * 55.f));
    EXPECT_EQ(three->stat.damage, static_cast<int32_t>(std::pow(1.1f, 3.f) * 55.f));
    EXPECT_FLOAT_EQ(three->stat.attackSpeed, 1.5f);
    EXPECT_FLOAT_EQ(three->stat.range, 4.f);
    EXPECT_EQ(three->priceGold, 800);
}

TEST_F(TdBuildingRecordsTest, PricesFarPastTheListSaturateInsteadOfWrapping) {
    // Level 80 is 78 doublings past the last door record, far beyond what either integer type can
    // hold, so each price must stop at its own type's maximum.
    const TdRoomItemAssetPtr far = controller->getItemAsset(TdRoomItemType::Door, 80);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->priceEnergy, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(far->priceGold, std::numeric_limits<int64_t>::max());
    const auto turret = std::dynamic_pointer_cast<const TdTurretAsset>(controller->getItemAsset(TdRoomItemType::Turret, 400));
    ASSERT_TRUE(turret);
    // 1.1 to the 400th times 55 is about 2e18. That would still fit 64 bits, so this pins the cap
    // to the 32-bit maximum.
    EXPECT_EQ(turret->stat.damage, std::numeric_limits<int32_t>::max());
}

TEST_F(TdBuildingRecordsTest, UnleveledKindsAndUnknownTypes) {
    // The level is ignored for a kind without a list: level 7 returns the single authored record
    // itself.
    EXPECT_EQ(controller->getItemAsset(TdRoomItemType::RepairStation, 7), repair);
    EXPECT_EQ(controller->getItemAsset(TdRoomItemType::None, 0), nullptr);
    EXPECT_EQ(controller->getItemAsset(static_cast<TdRoomItemType>(15), 0), nullptr);
    EXPECT_EQ(controller->getItemAsset(TdRoomItemType::Compass, 0), nullptr) << "not authored here";
    // The loop covers both edges of the upgradable range: 0 and 5 must be refused, 1 and 4
    // accepted.
    for (int t = 0; t <= 14; ++t)
        EXPECT_EQ(TdController::isItemUpgradable(static_cast<TdRoomItemType>(t)), t >= 1 && t <= 4) << t;
}

TEST(TdTurretShotTest, LowHitPointsCritsAndAtmGold) {
    // ATM gold: L = level + 1, plus the talent's rate of L and its flat gain.
    struct Atm {
        float rate;
        int32_t gain, level;
        int64_t gold;
    };
    // With rate 0.5 at level 4, L is 5 and the bonus 2.5 drops to 2, giving 7. With rate 1.25 and
    // gain 2 at level 3, L is 4, giving 5 + 4 + 2 = 11.
    const Atm atms[] = {{0, 0, 0, 1}, {0, 0, 4, 5}, {0.5f, 0, 4, 2 + 5}, {0, 3, 1, 5}, {1.25f, 2, 3, 5 + 4 + 2}};
    for (const Atm& k : atms) {
        PlayerBuff buff;
        buff.atmOutputGainRate = k.rate;
        buff.atmOutputGain = k.gain;
        EXPECT_EQ(TdTurret::atmGold(buff, k.level), k.gold) << k.rate << " " << k.gain << " " << k.level;
    }
}

class TdTurretDamageTest : public vessim::test::HeadlessTest {};

TEST_F(TdTurretDamageTest, TheLowHitPointsBonusStartsBelowThirtyPercent) {
    auto* turret = engine::GameObject::create("Turret")->addComponent<TdTurret>();
    turret->currentStat.damage = 100;
    turret->hasBossHpBuffTurretDmg = true;
    auto* monster = engine::GameObject::create("Monster")->addComponent<TdMonster>();
    // stat.hp is the full amount and hp the current one; the bonus depends on their ratio.
    monster->stat.hp = 1000;
    struct Case {
        double hp;
        int64_t damage;
    };
    // 290 of 1000 is 29 %, so 100 becomes 170. Exactly 30 % gets no bonus, and a fraction of a hit
    // point still counts as low.
    for (const Case& k : {Case{290, 170}, Case{300, 100}, Case{1000, 100}, Case{0.5, 170}}) {
        monster->hp = k.hp;
        EXPECT_EQ(turret->shotDamage(*monster), k.damage) << k.hp;
    }
    // At 1 % hit points the damage is back to 100, so the bonus hangs on the flag as well as on
    // the ratio.
    turret->hasBossHpBuffTurretDmg = false;
    monster->hp = 10;
    EXPECT_EQ(turret->shotDamage(*monster), 100);
}

TEST_F(TdTurretDamageTest, ACriticalHitMultipliesAfterTheLowHitPointsBonus) {
    auto* turret = engine::GameObject::create("Turret")->addComponent<TdTurret>();
    turret->currentStat.damage = 100;
    turret->hasBossHpBuffTurretDmg = true;
    turret->hasTurretCrit = true;
    auto* monster = engine::GameObject::create("Monster")->addComponent<TdMonster>();
    monster->stat.hp = 1000;
    monster->hp = 100;
    GameRandom::Script script;
    // Each roll takes the next scripted draw. At 10 % hit points, 0.01 is a critical hit: 100 x
    // 1.7 x 10 = 1700.
    script.floats = {0.01f, 0.03f, 0.5f};
    EXPECT_EQ(turret->rollShotDamage(*monster), 1700);
    EXPECT_EQ(turret->rollShotDamage(*monster), 170) << "a draw of exactly 3 % is no critical hit";
    // At 90 % hit points the bonus is gone, and the last draw, 0.5, is far from critical, so the
    // plain 100 remains.
    monster->hp = 900;
    EXPECT_EQ(turret->rollShotDamage(*monster), 100);
}

}  // namespace
