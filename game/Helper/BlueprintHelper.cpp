/*
 * Reads and writes blueprint counts straight in the preferences, with no cached copy, so each
 * change is a read, a saturating add and a saved write.
 */
#include "Helper/BlueprintHelper.h"

#include <string>

#include "Helper/HelperConstants.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StoredValue.h"
#include "engine/core/Prefs.h"

namespace {
// The key depends on the enum's name, so renaming a gear type loses its stored count.
std::string keyOf(GearType gearType) { return std::string(HelperText::FORMAT_KEY_BLUEPRINT) + enumName(gearType); }
}  // namespace

int32_t BlueprintHelper::getBlueprint(GearType gearType) { return storedCount(keyOf(gearType)); }

void BlueprintHelper::setBlueprints(GearType gearType, int32_t value) {
    engine::Prefs::setInt(keyOf(gearType), value);
    engine::Prefs::save();
}

void BlueprintHelper::update(GearType gearType, int32_t amount) {
    if (gearType == GearType::None || amount == 0) return;
    setBlueprints(gearType, saturatingAdd(getBlueprint(gearType), amount));
}

void BlueprintHelper::update(PackageRewardType rewardType, int32_t amount) {
    const auto kind = static_cast<int32_t>(rewardType);
    const bool isBlueprintKind = kind >= static_cast<int32_t>(PackageRewardType::BlueprintHood) &&
                                 kind <= static_cast<int32_t>(PackageRewardType::BlueprintNecklace);
    // The cast needs both enums to list the gear in the same order, ten apart. Other kinds become
    // None, which the called overload ignores.
    update(isBlueprintKind ? static_cast<GearType>(kind - 10) : GearType::None, amount);
}
