#pragma once
#include <cstdint>

// One workshop machine's numbers at one level.
struct WorkshopInfo {
    int32_t level = 1;
    int32_t cooldownMinutes = 0;      // minutes per produced batch
    int32_t stepLimit = 0;            // batches that can wait uncollected
    int32_t upgradePriceDiamond = 0;  // of the upgrade to the next level
    float upgradeHours = 0;           // duration of that upgrade
    int32_t rewardAmount = 0;         // per batch
    int32_t requiredDay = 0;          // the upgrade needs a reached day number above this
};
