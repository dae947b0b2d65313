#pragma once
// Blueprints per gear type. The counts live only in the stored preferences, one key per gear type
// (made from the type's name), and are read anew at every query.
#include <cstdint>

#include "Helper/GearType.h"
#include "Records/PackageRewardType.h"

class BlueprintHelper {
public:
    static int32_t getBlueprint(GearType gearType);
    static void setBlueprints(GearType gearType, int32_t value);
    // Adds a signed amount (saturating at the 32-bit limits); None or 0 change nothing.
    static void update(GearType gearType, int32_t amount);
    // BlueprintHood..BlueprintNecklace add to their gear type; other reward kinds change nothing.
    static void update(PackageRewardType rewardType, int32_t amount);
};
