// Gear levels, attack, prices, the quick upgrade and the power point.
#include <gtest/gtest.h>

#include "Helper/BlueprintHelper.h"
#include "Helper/GameplayHelper.h"
#include "Helper/GearHelper.h"
#include "Helper/GemHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/StageHelper.h"
#include "Progress2TestSupport.h"
#include "engine/core/Prefs.h"

namespace {
using namespace p2;

class GearTest : public Progress2Test {};

TEST_F(GearTest, QuickUpgradeStopsWhereTheBlueprintsRunOut) {
    GoldHelper::setValue(1000, true);
    BlueprintHelper::setBlueprints(GearType::Hood, 10);
    GearHelper::quickUpgradeGear(GearType::Hood);
    // 100 + 103 + 112 + 127 gold and 1 + 2 + 3 + 4 blueprints; level 4 would need 5 more.
    EXPECT_EQ(GearHelper::getGearLevel(GearType::Hood), 4);
    EXPECT_EQ(GoldHelper::value(), 1000 - 442);
    EXPECT_EQ(BlueprintHelper::getBlueprint(GearType::Hood), 0);
    EXPECT_EQ(GearHelper::powerPoint(), 100 + 8);
    EXPECT_TRUE(toasts->toasts.empty());

    // Too little gold for one level: nothing changes and nothing is said.
    BlueprintHelper::setBlueprints(GearType::Robe, 50);
    GoldHelper::setValue(99, true);
    GearHelper::quickUpgradeGear(GearType::Robe);
    EXPECT_EQ(GearHelper::getGearLevel(GearType::Robe), 0);
    EXPECT_EQ(GoldHelper::value(), 99);
    EXPECT_EQ(BlueprintHelper::getBlueprint(GearType::Robe), 50);
    EXPECT_TRUE(toasts->toasts.empty());

    // Levels are saved as they are bought.
    restartGame();
    EXPECT_EQ(GearHelper::getGearLevel(GearType::Hood), 4);
    EXPECT_EQ(GoldHelper::value(), 99);
    EXPECT_EQ(GearHelper::powerPoint(), 108);
}

TEST_F(GearTest, AttackAndPricesByLevel) {
    const std::pair<int32_t, int32_t> attack[] = {{0, 0}, {1, 2}, {9, 18}, {10, 20}, {19, 47}, {20, 50}, {25, 70}, {30, 90}, {40, 140}};
    for (auto [level, atk] : attack) EXPECT_EQ(GearHelper::gearAtkAtLevel(level), atk) << level;
    const std::pair<int32_t, int32_t> gold[] = {{-3, 100}, {0, 100}, {1, 103}, {10, 400}, {50, 7600}};
    for (auto [level, price] : gold) EXPECT_EQ(GearHelper::getUpgradeGoldPrice(level), price) << level;
    EXPECT_EQ(GearHelper::getUpgradeBlueprintPrice(0), 1);
    EXPECT_EQ(GearHelper::getUpgradeBlueprintPrice(9), 10);
    // The attack stays the sum of the per-level steps all the way up, and huge levels saturate.
    int64_t sum = 0;
    for (int32_t level = 0; level < 300; ++level) {
        EXPECT_EQ(GearHelper::gearAtkAtLevel(level), sum) << level;
        sum += level / 10 + 2;
    }
    EXPECT_EQ(GearHelper::gearAtkAtLevel(INT32_MAX), INT32_MAX);
    EXPECT_EQ(GearHelper::getUpgradeGoldPrice(INT32_MAX), INT32_MAX);
    EXPECT_EQ(GearHelper::getUpgradeBlueprintPrice(INT32_MAX), INT32_MAX);
}

TEST_F(GearTest, FreshInstallAndDamagedOrHugeLevels) {
    EXPECT_EQ(GearHelper::powerPoint(), 100);
    EXPECT_FLOAT_EQ(GearHelper::powerPointBuff(), 0.f);
    EXPECT_FLOAT_EQ(GearHelper::powerPointBuffNight(), 0.f);
    EXPECT_EQ(GearHelper::getGearName(GearType::Necklace), "Necklace");
    EXPECT_EQ(GearHelper::increaseGearLevel(GearType::None), 0);

    engine::Prefs::setInt("gear_level_Boot", -7);
    engine::Prefs::setInt("gear_level_Ring", INT32_MAX);
    engine::Prefs::setInt("gear_level_Staff", INT32_MAX);
    EXPECT_EQ(GearHelper::getGearLevel(GearType::Boot), 0);
    GearHelper::updatePowerPoint();
    EXPECT_EQ(GearHelper::powerPoint(), INT32_MAX);  // saturates, never wraps
    EXPECT_EQ(GearHelper::increaseGearLevel(GearType::Ring), INT32_MAX);
}

TEST_F(GearTest, PowerPointCountsTheAttackBoostGemsOfTheSelectedPlan) {
    // The gem values follow the mode selected on the home screen: 10 + 5 x 2 by day, 8 + 4 x 2 by night.
    gems->listGem.front().baseValueNight = 8;
    gems->listGem.front().gradeStepNight = 4;
    StageHelper::setSelectingGameMode(GameMode::Day);
    engine::Prefs::setInt("gear_level_Staff", 10);  // 20 attack
    const int32_t boost = gemNumber(GemGrade::Rare, GearType::Staff, GemEffect::AttackBoost);
    GemHelper::addGemToAllInventories(boost, true, true);
    GearHelper::updatePowerPoint();
    EXPECT_EQ(GearHelper::powerPoint(), 120);
    ASSERT_TRUE(GemHelper::inlayGemCurrentFormation(GearType::Staff, boost));
    EXPECT_EQ(GameplayHelper::gemBuffOutgame().attackBoost, 20);
    EXPECT_EQ(GearHelper::powerPoint(), 140);
    EXPECT_FLOAT_EQ(GearHelper::powerPointBuff(), 0.4f);
    EXPECT_FLOAT_EQ(GearHelper::powerPointBuffNight(), 0.1f);
    GemHelper::setFormationIndex(1);  // nothing inlaid in plan 1
    EXPECT_EQ(GearHelper::powerPoint(), 120);
    GemHelper::setFormationIndex(0);
    EXPECT_EQ(GearHelper::powerPoint(), 140);

    // Switching the mode does not rebuild by itself; the next start-up does, in its order.
    StageHelper::setSelectingGameMode(GameMode::Night);
    EXPECT_EQ(GearHelper::powerPoint(), 140);
    restartGame();
    EXPECT_EQ(GearHelper::powerPoint(), 136);
}

}  // namespace
