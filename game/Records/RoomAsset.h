#pragma once
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "Records/MapArea.h"
#include "Records/MapCell.h"

// One room of a night map: its door, its inside and its tiles.
struct RoomAsset {
    MapCell doorDirection;               // unit step from the room out through its door
    std::optional<MapCell> tileDoor;     // the tile that holds the door
    MapArea roomArea;                    // the cells inside the room's walls
    std::vector<MapCell> listTileBed;
    std::vector<MapCell> listTileOther;  // the free tiles items are built on

    // Every tile of the room: the door, then the beds, then the others.
    std::vector<MapCell> listTile() const;
    bool operator==(const RoomAsset&) const = default;
};
void from_json(const nlohmann::json& j, RoomAsset& r);
