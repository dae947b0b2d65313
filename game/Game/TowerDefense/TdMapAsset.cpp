/*
 * Reads and writes the map record as JSON, extends its wave list and checks the result. The
 * authoring step tests the request and hands it to the append method, which draws waves from
 * TdMapHelper with the caller's random generator. Validation changes nothing in the record and
 * reports through the RecordCheck it is given.
 */
#include "Game/TowerDefense/TdMapAsset.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game/TowerDefense/TdMapHelper.h"
#include "Game/TowerDefense/TdSeededRandom.h"
#include "engine/core/Log.h"

// An absent key takes the default given here, so a short record still loads, while a value of the
// wrong type makes nlohmann's value() throw. The keys must match those in to_json, or a saved
// field comes back as its default without a message.
void from_json(const nlohmann::json& j, TdMapAsset& map) {
    map.width = j.value("width", 12);
    map.height = j.value("height", 20);
    map.room = j.value("room", TdRoomLayout{});
    map.listMonsterPortal = j.value("listMonsterPortal", std::vector<TdPoint>{});
    map.listPath = j.value("listPath", std::vector<TdPath>{});
    map.addWave = j.value("addWave", false);
    map.numberWaveToAdd = j.value("numberWaveToAdd", 0);
    map.distance = j.value("distance", 0);
    map.level = j.value("level", 0);
    map.listTdWave = j.value("listTdWave", std::vector<TdWave>{});
}

void to_json(nlohmann::json& j, const TdMapAsset& map) {
    j = {{"width", map.width},
         {"height", map.height},
         {"room", map.room},
         {"listMonsterPortal", map.listMonsterPortal},
         {"listPath", map.listPath},
         {"addWave", map.addWave},
         {"numberWaveToAdd", map.numberWaveToAdd},
         {"distance", map.distance},
         {"level", map.level},
         {"listTdWave", map.listTdWave}};
}

bool TdMapAsset::applyAuthoringStep(TdSeededRandom& random) {
    if (!addWave || numberWaveToAdd <= 0 || distance <= 0 || level <= 0) return false;
    // Clearing the request keeps a second call from appending again; level and distance stay for a
    // later request.
    addWave = false;
    appendGeneratedWaves(numberWaveToAdd, random);
    numberWaveToAdd = 0;
    return true;
}

void TdMapAsset::appendGeneratedWaves(int32_t n, TdSeededRandom& random) {
    // The size is capped before the subtraction, so an over-long list gives 0 instead of a
    // negative remainder. With 990 waves and n = 20, room is 10 and n drops to 10. This local
    // hides the member of the same name.
    const int32_t room = MAX_WAVES - static_cast<int32_t>(std::min<size_t>(listTdWave.size(), MAX_WAVES));
    if (n > room) {
        engine::Log::error("asked for " + std::to_string(n) + " generated waves; a map holds at most " +
                           std::to_string(MAX_WAVES) + ", so " + std::to_string(room) + " are appended");
        n = room;
    }
    // The index passed on is the list's current size, so the ranges continue where the existing
    // waves end.
    for (int32_t i = 0; i < n; ++i)
        listTdWave.push_back(
            TdMapHelper::generateTdWave(static_cast<int32_t>(listTdWave.size()), level, distance, random));
    engine::Log::info("appended " + std::to_string(n) + " generated waves at level " + std::to_string(level));
}

void TdMapAsset::validate(RecordCheck& check) const {
    check.requireInRange(width, 4, 200, "width");
    check.requireInRange(height, 4, 200, "height");
    check.require(room.listTile.size() >= 2, "room.listTile", "needs the door and the bed tiles");
    const auto tileIndex = [&](int32_t index, const char* field) {
        check.require(index >= 0 && static_cast<size_t>(index) < room.listTile.size(), field, "must name a tile");
    };
    tileIndex(room.tileDoor, "room.tileDoor");
    tileIndex(room.tileBed, "room.tileBed");
    check.require(room.tileDoor != room.tileBed, "room.tileBed", "must differ from the door tile");
    check.require(!listMonsterPortal.empty(), "listMonsterPortal", "needs at least one portal");
    // Refuses NaN as well as both infinities.
    const auto finite = [](const TdPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    for (size_t i = 0; i < listMonsterPortal.size(); ++i)
        check.require(finite(listMonsterPortal[i]), RecordCheck::item("listMonsterPortal", i), "must be finite");
    for (size_t i = 0; i < room.listTile.size(); ++i)
        check.require(finite(room.listTile[i]), RecordCheck::item("room.listTile", i), "must be finite");
    check.require(listTdWave.size() <= static_cast<size_t>(MAX_WAVES), "listTdWave", "holds at most " + std::to_string(MAX_WAVES) + " waves");
    for (size_t i = 0; i < listTdWave.size(); ++i) listTdWave[i].validate(check, RecordCheck::item("listTdWave", i));
}
