#pragma once
// The six pieces of gear the hero wears. Each has a level, raised with gold and blueprints of that
// piece; the levels give attack, and the attack of all six pieces plus the attack-boost gems make
// the power point, from which two bonus rates follow (the day mode and magic book, the night).
//
// Levels are stored one per piece and only grow; the power point lives in memory and is rebuilt at
// start-up and after every level or gem change. Levels, prices and the power point are computed
// wide and saturate at the 32-bit limits, so no stored level can make them wrap around.
#include <cstdint>
#include <string>

#include "Helper/GearType.h"

class GearHelper {
public:
    // Start-up, after the gem buffs were built: computes the power point.
    static void init();

    // The stored level, 0 when missing (a damaged negative value reads as 0).
    static int32_t getGearLevel(GearType type);
    static int32_t getGearAtk(GearType type);
    // The attack of any piece at `level`: each level of the first ten adds 2, of the next ten 3, ...
    static int32_t gearAtkAtLevel(int32_t level);
    // Gold for the step from `level` to `level + 1`: 100 up to level 0, then 3 x level^2 + 100.
    static int32_t getUpgradeGoldPrice(int32_t level);
    // Blueprints of that piece for the same step: level + 1.
    static int32_t getUpgradeBlueprintPrice(int32_t level);
    // Stores level + 1 (saving) and rebuilds the power point; takes no payment. None changes nothing.
    static int32_t increaseGearLevel(GearType type);
    // Upgrades as many levels as gold and blueprints pay for, one at a time, then redraws the gold
    // counters. No toast: the caller refreshes its window.
    static void quickUpgradeGear(GearType gearType);
    static std::string getGearName(GearType type) { return enumName(type); }

    static void updatePowerPoint();
    static int32_t powerPoint() { return powerPoint_; }
    static float powerPointBuff() { return (static_cast<float>(powerPoint_) - 100.f) / 100.f; }
    static float powerPointBuffNight() { return (static_cast<float>(powerPoint_) - 100.f) / 400.f; }

    static constexpr int32_t BASE_POWER_POINT = 100;

private:
    static void reset() { powerPoint_ = BASE_POWER_POINT; }
    static inline int32_t powerPoint_ = BASE_POWER_POINT;
};
