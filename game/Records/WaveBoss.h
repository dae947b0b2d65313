#pragma once
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Kestrum/Utility/RecordCheck.h"
#include "Records/NightRecordIds.h"

// One monster of an endless-night wave.
struct WaveBoss {
    int32_t id = 0;     // monster id
    int32_t level = 1;  // level argument of the spawned monster

    WaveBoss() = default;
    WaveBoss(int32_t bossId, int32_t bossLevel) : id(bossId), level(bossLevel) {}
    // A monster of the game database (`ids`) at level 1 or more.
    void validate(RecordCheck& check, std::string_view field, const NightRecordIds& ids) const;
    bool operator==(const WaveBoss&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WaveBoss, id, level)
