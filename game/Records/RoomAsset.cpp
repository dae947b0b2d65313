/*
 * Reads a room and lists its tiles in a fixed order.
 */
#include "Records/RoomAsset.h"

#include "Records/MapJson.h"

void from_json(const nlohmann::json& j, RoomAsset& r) {
    // Absent members are left as they are below, so without this a reused room would keep old
    // tiles.
    r = RoomAsset{};
    mapjson::readOptional(j, "doorDirection", r.doorDirection);
    if (const auto it = j.find("tileDoor"); it != j.end() && !it->is_null()) r.tileDoor = it->get<MapCell>();
    mapjson::readOptional(j, "roomArea", r.roomArea);
    mapjson::readOptional(j, "listTileBed", r.listTileBed);
    mapjson::readOptional(j, "listTileOther", r.listTileOther);
}

std::vector<MapCell> RoomAsset::listTile() const {
    std::vector<MapCell> all;
    all.reserve(1 + listTileBed.size() + listTileOther.size());
    // Without a door the list starts at the first bed.
    if (tileDoor) all.push_back(*tileDoor);
    all.insert(all.end(), listTileBed.begin(), listTileBed.end());
    all.insert(all.end(), listTileOther.begin(), listTileOther.end());
    return all;
}
