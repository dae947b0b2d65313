/*
 * Turns a map id or level into a path and hands back the record found there, or none. The two
 * stage records are loaded and checked in one step by the resource loader against the night ids,
 * while the three kinds of map share loadMap(), which checks them here with the rules of their
 * kind.
 */
#include "Helper/NightRecordLoader.h"

#include <string>
#include <vector>

#include "Helper/DatabaseIds.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Log.h"

std::optional<StageAssetNight> NightRecordLoader::getStageAssetNight(int32_t mapId) {
    return ResourceLoader::loadValid<StageAssetNight>(ResourceLoader::pathStageAssetNight(mapId), DatabaseIds::night());
}

std::optional<StageAssetNightEndless> NightRecordLoader::getStageAssetNightEndless() {
    return ResourceLoader::loadValid<StageAssetNightEndless>(ResourceLoader::pathStageAssetNightEndless(),
                                                             DatabaseIds::night());
}

namespace {
// A single fault refuses the whole map. The faults are gathered into one error message, one per
// line, so an author sees them together and not one per attempt.
std::optional<VessimMapAsset> loadMap(const std::string& path, MapKind kind) {
    auto map = ResourceLoader::load<VessimMapAsset>(path);
    if (!map) return std::nullopt;
    const std::vector<std::string> faults = validateMap(*map, path, kind);
    if (faults.empty()) return map;
    std::string message = "map refused:";
    for (const std::string& f : faults) message += "\n" + f;
    engine::Log::error(message);
    return std::nullopt;
}
}  // namespace

std::optional<VessimMapAsset> NightRecordLoader::getSurvivalMap(int32_t level) {
    return loadMap(ResourceLoader::pathSurvivalMap(level), MapKind::Survival);
}

std::optional<VessimMapAsset> NightRecordLoader::getEndlessMap(int32_t level) {
    return loadMap(ResourceLoader::pathEndlessMap(level), MapKind::Endless);
}

std::optional<VessimMapAsset> NightRecordLoader::getReaperMap(int32_t level) {
    return loadMap(ResourceLoader::pathReaperMap(level), MapKind::Reaper);
}
