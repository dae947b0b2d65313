#pragma once
// The authored table of one survival night, one record per night map id.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "Helper/PackageItem.h"

struct BossSpawningTimer {
    int32_t bossId = 0;
    float time = 0;  // seconds of night clock by which this monster comes at the latest
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BossSpawningTimer, bossId, time)

struct StageAssetNight {
    int32_t duration = 0;     // seconds; dawn when the night clock reaches it
    int32_t playerCount = 1;  // survivors including the user
    int32_t maxBossLevel = 0;
    int32_t maxAiLevel = 0;
    std::vector<BossSpawningTimer> listBossTimer;
    std::vector<PackageItem> listReward;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StageAssetNight, duration, playerCount, maxBossLevel, maxAiLevel,
                                                listBossTimer, listReward)
