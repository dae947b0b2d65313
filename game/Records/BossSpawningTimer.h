#pragma once
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Kestrum/Utility/RecordCheck.h"
#include "Records/NightRecordIds.h"

// When one monster of a night stage comes at the latest.
struct BossSpawningTimer {
    int32_t bossId = 0;
    float time = 0;  // seconds of night clock by which this monster comes at the latest

    // A monster of the game database (`ids`), due at no negative time.
    void validate(RecordCheck& check, std::string_view field, const NightRecordIds& ids) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BossSpawningTimer, bossId, time)
