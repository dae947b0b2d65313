/*
 * Turns stored gear levels into attack, upgrade prices and the power point. Levels are read from
 * Prefs on demand, while the power point is a cached sum that updatePowerPoint rebuilds from all
 * six pieces and the out-of-run gem boost, so the gem buffs must be built before it runs. An
 * upgrade flows from quickUpgradeGear, which pays, to increaseGearLevel, which stores the level
 * and refreshes that sum.
 */
#include "Helper/GearHelper.h"

#include <algorithm>

#include "Helper/BlueprintHelper.h"
#include "Helper/DamagedDataGate.h"
#include "Helper/GameplayHelper.h"
#include "Helper/GoldHelper.h"
#include "Helper/InventoryConstants.h"
#include "Helper/StaticReset.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

// The key ends in the enum's text name, so renaming an entry of GearType would lose touch with the
// levels already stored.
std::string levelKey(GearType type) { return std::string(InventoryText::KEY_GEAR_LEVEL_PREFIX) + enumName(type); }

// Relies on Hood to Necklace being numbered without gaps; None and integers cast from outside that
// range fail.
bool isPiece(GearType type) {
    const auto t = static_cast<int32_t>(type);
    return t >= static_cast<int32_t>(GearType::Hood) && t <= static_cast<int32_t>(GearType::Necklace);
}

int32_t saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

constexpr GearType kPieces[] = {GearType::Hood,  GearType::Robe, GearType::Boot,
                                GearType::Staff, GearType::Ring, GearType::Necklace};

}  // namespace

void GearHelper::init() {
    whenRestarted<GearHelper>(&reset);
    updatePowerPoint();
}

int32_t GearHelper::getGearLevel(GearType type) {
    if (!isPiece(type)) return 0;
    const int32_t level = engine::Prefs::getInt(levelKey(type), 0);
    if (level < 0) {
        // The bad value stays stored until the next increaseGearLevel, which counts from 0 and
        // writes 1 over it.
        engine::Log::notice("gear level of " + enumName(type) + " is damaged (" + std::to_string(level) + "); reading 0");
        return 0;
    }
    return level;
}

int32_t GearHelper::gearAtkAtLevel(int32_t level) {
    if (level <= 0) return 0;
    const int64_t a = level / 10;
    const int64_t r = level % 10;
    if (level < 10) return saturate(2 * r);
    // Sums full tens in closed form, then adds the started ten at a + 2 per level. Level 25 has a
    // = 2 and r = 5: 0 + 60 - 10 + 5 x 4 = 70, the same as 20 + 30 + 20.
    return saturate(10 * ((a - 1) * (a - 2) / 2) + 30 * a - 10 + r * (a + 2));
}

int32_t GearHelper::getGearAtk(GearType type) { return gearAtkAtLevel(getGearLevel(type)); }

int32_t GearHelper::getUpgradeGoldPrice(int32_t level) {
    if (level <= 0) return 100;
    // Beyond this level the price is past the 32-bit range (and 3 x level^2 past the 64-bit one).
    if (level > 50000) return INT32_MAX;
    const int64_t l = level;
    return saturate(3 * l * l + 100);
}

int32_t GearHelper::getUpgradeBlueprintPrice(int32_t level) { return saturate(static_cast<int64_t>(level) + 1); }

int32_t GearHelper::increaseGearLevel(GearType type) {
    if (!isPiece(type)) {
        engine::Log::error("increaseGearLevel: " + enumName(type) + " is no piece of gear");
        return 0;
    }
    const int32_t level = saturate(static_cast<int64_t>(getGearLevel(type)) + 1);
    engine::Prefs::setInt(levelKey(type), level);
    engine::Prefs::save();
    updatePowerPoint();
    return level;
}

void GearHelper::quickUpgradeGear(GearType gearType) {
    if (refusedForDamagedData("a gear upgrade")) return;
    if (isPiece(gearType)) {
        int32_t level = getGearLevel(gearType);
        int32_t price = getUpgradeGoldPrice(level);
        // Both prices are checked before either is taken. The level bound ends the loop where
        // increaseGearLevel saturates; without it, payments could go on with no level gained.
        while (level < INT32_MAX && GoldHelper::value() >= price &&
               BlueprintHelper::getBlueprint(gearType) >= getUpgradeBlueprintPrice(level)) {
            GoldHelper::update(-price, true);
            BlueprintHelper::update(gearType, -getUpgradeBlueprintPrice(level));
            level = increaseGearLevel(gearType);
            price = getUpgradeGoldPrice(level);
        }
    }
    GoldHelper::refreshUi();
}

void GearHelper::updatePowerPoint() {
    whenRestarted<GearHelper>(&reset);
    int64_t total = BASE_POWER_POINT;
    // With all six pieces at level 10 and no gem boost this gives 100 + 6 x 20 = 220, so
    // powerPointBuff is 1.2 and powerPointBuffNight 0.3.
    for (GearType piece : kPieces) total += getGearAtk(piece);
    total += GameplayHelper::gemBuffOutgame().attackBoost;
    powerPoint_ = saturate(total);
}
