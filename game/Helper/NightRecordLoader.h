#pragma once
// The night's configuration records, each read from where the resource loader says it lies and
// checked: a record that breaks a rule is refused (its faults logged, each naming the file and
// field) and the caller gets none, as for a missing one.
#include <cstdint>
#include <optional>

#include "Records/StageAssetNight.h"
#include "Records/StageAssetNightEndless.h"
#include "Records/VessimMapAsset.h"

class NightRecordLoader {
public:
    static std::optional<StageAssetNight> getStageAssetNight(int32_t mapId);
    static std::optional<StageAssetNightEndless> getStageAssetNightEndless();
    // The authored layout of a night map; the caller builds the map object from it.
    static std::optional<VessimMapAsset> getSurvivalMap(int32_t level);
    static std::optional<VessimMapAsset> getEndlessMap(int32_t level);
    static std::optional<VessimMapAsset> getReaperMap(int32_t level);
};
