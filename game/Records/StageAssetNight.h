#pragma once
// The authored table of one survival night, one record per night map id. Authored as
//   {"duration": 600, "playerCount": 4, "maxBossLevel": 3, "maxAiLevel": 2,
//    "listBossTimer": [{"bossId": 1, "time": 20}, {"bossId": 2, "time": 200}],
//    "listReward": [{"rewardType": "Gold", "amount": 300}]}
#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/PackageItem.h"
#include "Kestrum/Utility/RecordCheck.h"
#include "Records/NightRecordIds.h"
#include "Records/BossSpawningTimer.h"

struct StageAssetNight {
    int32_t duration = 0;     // seconds; dawn when the night clock reaches it
    int32_t playerCount = 1;  // survivors including the user
    int32_t maxBossLevel = 0;
    int32_t maxAiLevel = 0;
    std::vector<BossSpawningTimer> listBossTimer;
    std::vector<PackageItem> listReward;

    static constexpr int32_t MIN_PLAYER_COUNT = 1;
    static constexpr int32_t MAX_PLAYER_COUNT = 16;
    static constexpr int32_t MIN_AI_LEVEL = 1;
    static constexpr int32_t MAX_AI_LEVEL = 5;

    // A night that lasts, room for the user and at most 15 bots, bot AI levels the bots know,
    // a monster scale that never lowers a level, and sound timers.
    void validate(RecordCheck& check, const NightRecordIds& ids) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StageAssetNight, duration, playerCount, maxBossLevel, maxAiLevel,
                                                listBossTimer, listReward)
