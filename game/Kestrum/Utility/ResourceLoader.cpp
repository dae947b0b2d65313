#include "Kestrum/Utility/ResourceLoader.h"

#include <vector>

#include "Records/RoomItemType.h"
#include "Records/StageAssetNight.h"
#include "Records/StageAssetNightEndless.h"
#include "Records/VessimMapAsset.h"
#include "Helper/PackageRewardType.h"

std::string ResourceLoader::join(std::string_view left, std::string_view right) {
    if (left.empty()) return std::string(right);
    if (right.empty()) return std::string(left);
    std::string out(left);
    if (out.back() != '/') out += '/';
    out += right;
    return out;
}

bool ResourceLoader::isSafePart(std::string_view part) {
    const bool unsafe = part.find("..") != std::string_view::npos || part.find('\\') != std::string_view::npos ||
                        (!part.empty() && part.front() == '/');
    if (unsafe) engine::Log::error("resource identifier refused: " + std::string(part));
    return !unsafe;
}

std::optional<std::string> ResourceLoader::pathOfText(std::string_view folder, std::string_view text) {
    if (!isSafePart(text)) return std::nullopt;
    return join(folder, text);
}

std::optional<std::string> ResourceLoader::templateAt(std::string path) {
    if (!engine::Resources::hasTemplate(path)) return std::nullopt;
    return path;
}

std::optional<std::string> ResourceLoader::getItemResource(PackageRewardType rewardType) {
    return templateAt(pathOf(FOLDER_ITEM_RESOURCE, rewardType));
}

std::optional<std::string> ResourceLoader::getRoomItemPrefab(RoomItemType itemType, int32_t level) {
    return templateAt(pathRoomItemPrefab(itemType, level));
}

std::optional<StageAssetNight> ResourceLoader::getStageAssetNight(int32_t mapId) {
    return loadValid<StageAssetNight>(pathStageAssetNight(mapId));
}

std::optional<StageAssetNightEndless> ResourceLoader::getStageAssetNightEndless() {
    return loadValid<StageAssetNightEndless>(pathStageAssetNightEndless());
}

namespace {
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

std::optional<VessimMapAsset> ResourceLoader::getSurvivalMap(int32_t level) {
    return loadMap(pathSurvivalMap(level), MapKind::Survival);
}

std::optional<VessimMapAsset> ResourceLoader::getEndlessMap(int32_t level) {
    return loadMap(pathEndlessMap(level), MapKind::Endless);
}

std::optional<VessimMapAsset> ResourceLoader::getReaperMap(int32_t level) {
    return loadMap(pathReaperMap(level), MapKind::Reaper);
}
