#pragma once
// The record of one day stage (assets/Day/StageAsset/<stage id>.json): its rewards, how its enemies
// are scaled, and its waves in play order. Authored as
//   {"attackBuff": 0, "attackMultiplier": 1, "hpBuff": 0, "hpMultiplier": 1,
//    "listReward": [{"rewardType": "Gold", "amount": 300}],
//    "listWave": [{"listWaveStep": [{"enemyId": 1, "number": 6}, {"enemyId": 2, "number": 2}]}]}
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/PackageItem.h"
#include "Kestrum/Utility/RecordCheck.h"
#include "Records/EnemyWave.h"

struct StageAsset {
    std::vector<PackageItem> listReward;
    float attackBuff = 0;
    float attackMultiplier = 1;
    float hpBuff = 0;
    float hpMultiplier = 1;
    std::vector<EnemyWave> listWave;

    // Highest wave size accepted: a wave's spawn window grows with it.
    static constexpr int32_t MAX_WAVE_ENEMIES = 1000;

    // At least one wave, each with at least one enemy of a known kind, and scales that never
    // make an enemy without hit points.
    void validate(RecordCheck& check) const;

    static std::string path(int32_t stageId);
    // The checked record of that stage (counted from 1); none when missing or refused.
    static std::optional<StageAsset> load(int32_t stageId);
};
void from_json(const nlohmann::json& j, StageAsset& stage);
