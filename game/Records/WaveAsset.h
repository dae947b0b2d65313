#pragma once
// One timed wave of an endless night: the monsters it brings, each at its own level, and the seconds
// from this wave to the next. Authored as
//   {"duration": 30, "listBoss": [{"id": 1, "level": 3}, {"id": 2, "level": 3}]}
#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Kestrum/Utility/RecordCheck.h"
#include "Records/NightRecordIds.h"
#include "Records/WaveBoss.h"

struct WaveAsset {
    int32_t duration = 0;  // seconds from this wave to the next
    std::vector<WaveBoss> listBoss;

    // A separate wave: same duration, a fresh list holding a copy of each entry.
    WaveAsset clone() const;
    // A wave that lasts (a wave of 0 s would never let the next one come) and sound entries.
    void validate(RecordCheck& check, std::string_view field, const NightRecordIds& ids) const;
    bool operator==(const WaveAsset&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WaveAsset, duration, listBoss)
