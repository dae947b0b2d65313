#pragma once
// The authored layout of one night map: the building's grid of walls and floors, its rooms, the
// point where survivors appear and the spots where monsters appear and recover. The night builds
// its map object (rooms, tiles, walls) and its path grid from it. Authored as
//
//   {"mapSize": [22, 12], "playerSpawningPoint": [11, 5], "listHpRecoverySpot": [[1, 1], [20, 1]],
//    "maxAiLevel": 4,
//    "listRoom": [{"doorDirection": [0, -1], "tileDoor": [5, 8],
//                  "roomArea": {"x": 4, "y": 9, "width": 4, "height": 3},
//                  "listTileBed": [[4, 11]], "listTileOther": [[6, 10], [7, 10], [6, 11], [7, 11]]}],
//    "grid": ["######################", "#..#....#....#....#..#", ...]}
//
// Cells are (x, y) on a grid of node size 1 with (0, 0) at the bottom left; the grid text lists
// its rows from the top down, so it reads as the map looks: '#' is a wall, '.' a floor. The grid is
// centred on the world origin, as the night's path graph is. `maxAiLevel` is read only on the
// reaper map (the highest bot AI level there).
//
// A room's area is its inside; its door stands in the wall next to it, `doorDirection` pointing
// from the room out to the corridor. The door tile, the bed tiles and the other tiles together are
// the room's tiles (`listTile`).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "Records/MapArea.h"
#include "Records/MapCell.h"
#include "Records/RoomAsset.h"

namespace engine {
class GridGraph;
}
struct StageAssetNight;


struct VessimMapAsset {
    static constexpr char WALL = '#';
    static constexpr char FLOOR = '.';
    // Bounds of the reaper map's bot AI level (the bots draw from 1 to `maxAiLevel` - 1).
    static constexpr int32_t MIN_REAPER_AI_LEVEL = 2;
    static constexpr int32_t MAX_REAPER_AI_LEVEL = 5;

    MapCell mapSize;  // width (x) and height (y) in cells
    std::optional<MapCell> playerSpawningPoint;
    std::vector<MapCell> listHpRecoverySpot;
    std::vector<RoomAsset> listRoom;
    std::vector<std::string> grid;  // rows from the top down
    int32_t maxAiLevel = 0;         // reaper map only

    int32_t width() const { return mapSize.x; }
    int32_t height() const { return mapSize.y; }
    bool contains(MapCell c) const { return c.x >= 0 && c.y >= 0 && c.x < width() && c.y < height(); }
    // The grid's character at `c`; a wall off the grid or where the text is short.
    char cellAt(MapCell c) const;
    bool isFloor(MapCell c) const { return cellAt(c) == FLOOR; }
    // The world centre of a cell, with the grid centred on the origin.
    engine::Vector2 cellPosition(MapCell c) const;
    int32_t bedCount() const;

    // Sizes `graph` to the map (node size 1, centred on the origin) and makes its walls the graph's
    // obstacles, one box per run of wall cells in a row; the caller scans.
    void applyToGraph(engine::GridGraph& graph) const;

    bool operator==(const VessimMapAsset&) const = default;
};
void from_json(const nlohmann::json& j, VessimMapAsset& m);

enum class MapKind { Survival, Endless, Reaper };

// The faults of an authored map, each as "<file>: <field>: <what is wrong>"; empty when it is
// sound. Checks the grid against `mapSize`, that every named cell lies on the grid's floor, the
// spawn point and recovery spots (present, in a corridor: outside every room), the rooms (a door
// beside its area facing a corridor, one or two beds, tiles inside the area and not shared), and
// on the reaper map `maxAiLevel`.
std::vector<std::string> validateMap(const VessimMapAsset& map, std::string_view file, MapKind kind);
// The faults of a map for one stage that is played on it: enough beds for its survivors.
std::vector<std::string> validateMapForStage(const VessimMapAsset& map, std::string_view mapFile,
                                             const StageAssetNight& stage, std::string_view stageFile);
