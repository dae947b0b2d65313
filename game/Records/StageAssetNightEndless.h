#pragma once
// The one table of the endless night: its authored waves, in order, and the night's rewards.
// Past the last authored wave the night generates its own. Authored as
//   {"listWave": [{"duration": 30, "listBoss": [{"id": 1, "level": 1}]}],
//    "listReward": [{"rewardType": "Gold", "amount": 300}]}
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/WaveAsset.h"
#include "Records/PackageItem.h"
#include "Kestrum/Utility/RecordCheck.h"

struct StageAssetNightEndless {
    std::vector<WaveAsset> listWave;
    std::vector<PackageItem> listReward;

    // Every authored wave sound; no wave at all is sound too (the night generates from the first).
    void validate(RecordCheck& check, const NightRecordIds& ids) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StageAssetNightEndless, listWave, listReward)
