/*
 * Reads a night map from JSON, answers questions about its cells, turns its walls into
 * path-finding obstacles and checks that the map can be played. The grid is text with the top row
 * first, while cells count y from the bottom; cellAt does the flip, so code that needs a cell
 * should go through it. Validation gathers faults in one RecordCheck and returns them as texts. It
 * checks the grid first, because the room, door and tile checks look cells up in it. Matching a
 * map against a night's survivor count is a separate step.
 */
#include "Records/VessimMapAsset.h"
#include "Records/MapCell.h"
#include "Records/MapArea.h"
#include "Records/RoomAsset.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Records/StageAssetNight.h"
#include "Kestrum/Utility/RecordCheck.h"
#include "engine/path/GridGraph.h"
#include "Records/MapJson.h"

namespace {

using mapjson::readOptional;

std::string cellText(MapCell c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// Records a broken rule of `field`.
void fail(RecordCheck& check, std::string_view field, std::string_view rule) { check.require(false, field, rule); }

// One step along exactly one axis: (0, -1) passes, while (0, 0), (1, 1) and (2, 0) do not.
bool isUnitStep(MapCell d) {
    return (d.x == 0 && (d.y == 1 || d.y == -1)) || (d.y == 0 && (d.x == 1 || d.x == -1));
}

// The index of the room whose area holds `c`, or -1.
int roomHolding(const VessimMapAsset& map, MapCell c) {
    // The first match in list order wins; on a map whose rooms do not overlap there is at most
    // one.
    for (size_t i = 0; i < map.listRoom.size(); ++i)
        if (map.listRoom[i].roomArea.contains(c)) return static_cast<int>(i);
    return -1;
}

// A spawn point or recovery spot: a floor cell of a corridor.
void checkCorridorCell(const VessimMapAsset& map, MapCell c, const std::string& field, RecordCheck& check) {
    // A wall cell is reported as such only; the room test runs just for floor cells, so one cell
    // gives at most one fault.
    if (!map.isFloor(c)) {
        fail(check, field, cellText(c) + " is not a floor cell");
    } else if (const int room = roomHolding(map, c); room >= 0) {
        fail(check, field, cellText(c) + " lies inside room " + std::to_string(room));
    }
}

// False (with a fault) when the grid does not match the size; the cells cannot be checked then.
bool checkGrid(const VessimMapAsset& map, RecordCheck& check) {
    const int32_t w = map.width(), h = map.height();
    // A bad size ends the check at once, since comparing the rows with it would only add
    // misleading faults.
    if (w < 3 || h < 3 || w > engine::GridGraph::kMaxSide || h > engine::GridGraph::kMaxSide) {
        fail(check, "mapSize", "must be [width, height], each from 3 to " + std::to_string(engine::GridGraph::kMaxSide));
        return false;
    }
    // From here on faults are collected rather than returned, so one run reports each bad row.
    bool sound = true;
    if (map.grid.size() != static_cast<size_t>(h)) {
        fail(check, "grid", std::to_string(map.grid.size()) + " rows for a height of " + std::to_string(h));
        sound = false;
    }
    for (size_t row = 0; row < map.grid.size(); ++row) {
        const std::string& text = map.grid[row];
        if (text.size() != static_cast<size_t>(w)) {
            fail(check, RecordCheck::item("grid", row), std::to_string(text.size()) + " cells for a width of " + std::to_string(w));
            sound = false;
            // A row of the wrong length is not searched for unknown cells as well.
            continue;
        }
        const auto bad = std::find_if(text.begin(), text.end(), [](char ch) {
            return ch != VessimMapAsset::WALL && ch != VessimMapAsset::FLOOR;
        });
        if (bad != text.end()) {
            // The cast keeps bytes above 127 from turning negative where char is signed: 0xC3 is
            // shown as 195. Bytes outside printable ASCII are given as numbers to keep the message
            // readable.
            const auto code = static_cast<unsigned char>(*bad);
            const std::string shown = code >= 0x20 && code < 0x7f ? "'" + std::string(1, *bad) + "'"
                                                                  : "of byte " + std::to_string(code);
            fail(check, RecordCheck::item("grid", row), "unknown cell " + shown + " at column " +
                                                 std::to_string(bad - text.begin()) + " (walls are '#', floors '.')");
            sound = false;
        }
    }
    return sound;
}

// Stops at the room's first fault. The order matters: the cell loop relies on the rectangle being
// on the grid, which also bounds its int32 sums and its length.
void checkRoomArea(const VessimMapAsset& map, size_t index, RecordCheck& check) {
    const RoomAsset& room = map.listRoom[index];
    const MapArea& a = room.roomArea;
    const std::string field = RecordCheck::item("listRoom", index) + ".roomArea";
    // Wide sums: authored numbers may be anything.
    const int64_t right = int64_t{a.x} + a.width, top = int64_t{a.y} + a.height;
    // right and top are one past the last cell: x 3 with width 4 covers columns 3 to 6 and gives
    // 7, which still fits a map 7 wide.
    if (a.width < 1 || a.height < 1 || a.x < 0 || a.y < 0 || right > map.width() || top > map.height()) {
        fail(check, field, "must be a rectangle of at least one cell on the grid");
        return;
    }
    for (int32_t y = a.y; y < a.y + a.height; ++y)
        for (int32_t x = a.x; x < a.x + a.width; ++x)
            if (!map.isFloor({x, y})) {
                fail(check, field, cellText({x, y}) + " inside the room is a wall");
                return;
            }
    // Comparing with earlier rooms only reports each overlapping pair once, under the later room.
    // An earlier area may itself have been refused, so its sums are wide too. Rooms that merely
    // touch pass: columns 0 to 2 and a room starting at 3 share no cell.
    for (size_t other = 0; other < index; ++other) {
        const MapArea& b = map.listRoom[other].roomArea;
        if (a.x < int64_t{b.x} + b.width && b.x < right && a.y < int64_t{b.y} + b.height && b.y < top) {
            fail(check, field, "overlaps room " + std::to_string(other));
            return;
        }
    }
}

// The direction points out of the room. For a door at (5, 2) with direction (1, 0), (4, 2) must
// belong to the room and (6, 2) must be corridor floor. Each test relies on the one before it, so
// the first fault ends the check.
void checkDoor(const VessimMapAsset& map, size_t index, RecordCheck& check) {
    const RoomAsset& room = map.listRoom[index];
    const std::string prefix = RecordCheck::item("listRoom", index);
    if (!isUnitStep(room.doorDirection)) {
        fail(check, prefix + ".doorDirection", "must be one of [1, 0], [-1, 0], [0, 1], [0, -1]");
        return;
    }
    if (!room.tileDoor) {
        fail(check, prefix + ".tileDoor", "missing");
        return;
    }
    const MapCell door = *room.tileDoor;
    if (!map.isFloor(door)) {
        fail(check, prefix + ".tileDoor", cellText(door) + " is not a floor cell");
        return;
    }
    // On the grid, so one step either way stays far from the integer limits.
    const MapCell inside = door - room.doorDirection;
    const MapCell outside = door + room.doorDirection;
    // The door cell is floor but no part of the room's rectangle; it fills the gap between the
    // area and the corridor.
    if (room.roomArea.contains(door) || !room.roomArea.contains(inside)) {
        fail(check, prefix + ".tileDoor", cellText(door) + " must stand in the wall beside the room area, the area behind it");
    } else if (!map.isFloor(outside) || roomHolding(map, outside) >= 0) {
        fail(check, prefix + ".tileDoor", cellText(door) + " opens onto " + cellText(outside) + ", which is no corridor");
    }
}

// The room each tile cell already belongs to.
using TakenTiles = std::map<std::pair<int32_t, int32_t>, size_t>;

// Beds and other tiles: inside the room's area, and each cell one tile only (across all rooms).
void checkTiles(const VessimMapAsset& map, size_t index, TakenTiles& taken, RecordCheck& check) {
    // The caller passes the same taken map for each room in turn; that is how a cell claimed by
    // two rooms comes to light.
    const RoomAsset& room = map.listRoom[index];
    const std::string prefix = RecordCheck::item("listRoom", index);
    if (room.listTileBed.empty() || room.listTileBed.size() > 2)
        fail(check, prefix + ".listTileBed", "needs one or two beds, has " + std::to_string(room.listTileBed.size()));
    auto checkList = [&](const std::vector<MapCell>& tiles, const char* name) {
        for (size_t i = 0; i < tiles.size(); ++i) {
            const MapCell c = tiles[i];
            const std::string field = prefix + "." + RecordCheck::item(name, i);
            if (!room.roomArea.contains(c)) {
                fail(check, field, cellText(c) + " lies outside the room area");
                // A tile outside its room is not entered in taken, so it cannot cause a second
                // fault for the cell's rightful room.
                continue;
            }
            // try_emplace keeps an existing entry, so the message names the room that claimed the
            // cell first.
            const auto [same, isNew] = taken.try_emplace({c.x, c.y}, index);
            if (!isNew) fail(check, field, cellText(c) + " is already a tile of room " + std::to_string(same->second));
        }
    };
    // The door claims its cell before the lists are checked, so a bed or other tile placed on it
    // afterwards is reported.
    if (room.tileDoor) taken.try_emplace({room.tileDoor->x, room.tileDoor->y}, index);
    checkList(room.listTileBed, "listTileBed");
    checkList(room.listTileOther, "listTileOther");
}

}  // namespace

// --- JSON -----------------------------------------------------------------------------------------

void from_json(const nlohmann::json& j, VessimMapAsset& m) {
    // Starts from a default map, so nothing of an earlier content survives where the record leaves
    // a field out.
    m = VessimMapAsset{};
    readOptional(j, "mapSize", m.mapSize);
    // An absent or null point leaves the optional empty, which validateMap then reports as
    // missing, instead of passing for cell (0, 0).
    if (const auto it = j.find("playerSpawningPoint"); it != j.end() && !it->is_null())
        m.playerSpawningPoint = it->get<MapCell>();
    readOptional(j, "listHpRecoverySpot", m.listHpRecoverySpot);
    readOptional(j, "listRoom", m.listRoom);
    readOptional(j, "grid", m.grid);
    readOptional(j, "maxAiLevel", m.maxAiLevel);
}

// --- queries --------------------------------------------------------------------------------------

char VessimMapAsset::cellAt(MapCell c) const {
    // Anything off the map reads as wall, so callers can ask about neighbours of edge cells
    // without testing bounds.
    if (!contains(c)) return WALL;
    // On a map of height 5, y 0 is text row 4 and y 4 is text row 0. The contains test above keeps
    // this from going negative.
    const size_t row = static_cast<size_t>(height() - 1 - c.y);
    // The text may be shorter than mapSize promises, as in a map not yet validated; the absent
    // cells count as wall.
    if (row >= grid.size() || static_cast<size_t>(c.x) >= grid[row].size()) return WALL;
    return grid[row][static_cast<size_t>(c.x)];
}

// Gives the middle of the cell with the whole map centred on the origin: at width 4, column 0 lies
// at -1.5 and column 3 at 1.5. This agrees with applyToGraph, which centres the graph on (0, 0)
// with cells of size 1.
engine::Vector2 VessimMapAsset::cellPosition(MapCell c) const {
    return {static_cast<float>(c.x) + 0.5f - static_cast<float>(width()) * 0.5f,
            static_cast<float>(c.y) + 0.5f - static_cast<float>(height()) * 0.5f};
}

int32_t VessimMapAsset::bedCount() const {
    int32_t beds = 0;
    for (const RoomAsset& room : listRoom) beds += static_cast<int32_t>(room.listTileBed.size());
    return beds;
}

// Replaces the graph's size, centre and obstacles. Each unbroken run of walls in a row becomes a
// single box, which takes far fewer boxes than one per cell on maps with long walls.
void VessimMapAsset::applyToGraph(engine::GridGraph& graph) const {
    graph.setDimensions(width(), height(), 1.f);
    graph.setCenter({0, 0});
    graph.clearObstacles();
    // Slightly under a cell, so that a wall never reaches into the floor beside it.
    constexpr float kThickness = 0.9f;
    for (int32_t y = 0; y < height(); ++y) {
        int32_t x = 0;
        while (x < width()) {
            if (isFloor({x, y})) {
                ++x;
                continue;
            }
            // The inner loop leaves x on the first cell after the run, so the outer loop goes on
            // from there and the run's last cell is x - 1.
            const int32_t start = x;
            while (x < width() && !isFloor({x, y})) ++x;
            const engine::Vector2 first = cellPosition({start, y});
            const engine::Vector2 last = cellPosition({x - 1, y});
            // The box is centred between the first and last cell and 0.1 shorter than the run.
            // Walls in columns 2 to 4 give a box 2.9 long around column 3, leaving 0.05 free at
            // either end.
            graph.addObstacleBox({(first.x + last.x) * 0.5f, first.y},
                                 {static_cast<float>(x - start) - (1.f - kThickness), kThickness});
        }
    }
}

// --- validation -----------------------------------------------------------------------------------

std::vector<std::string> validateMap(const VessimMapAsset& map, std::string_view file, MapKind kind) {
    RecordCheck check{std::string(file)};
    // Without a sound grid the remaining checks would report faults that only follow from it, so
    // its own faults are returned alone.
    if (!checkGrid(map, check)) return check.errors();

    if (!map.playerSpawningPoint)
        fail(check, "playerSpawningPoint", "missing");
    else
        checkCorridorCell(map, *map.playerSpawningPoint, "playerSpawningPoint", check);

    if (map.listHpRecoverySpot.empty()) fail(check, "listHpRecoverySpot", "needs at least one spot");
    for (size_t i = 0; i < map.listHpRecoverySpot.size(); ++i)
        checkCorridorCell(map, map.listHpRecoverySpot[i], RecordCheck::item("listHpRecoverySpot", i), check);

    if (map.listRoom.empty()) fail(check, "listRoom", "needs at least one room with a door and a bed");
    // Lives across the loop, so that tiles are compared between rooms and not just within one.
    TakenTiles taken;
    for (size_t i = 0; i < map.listRoom.size(); ++i) {
        checkRoomArea(map, i, check);
        checkDoor(map, i, check);
        checkTiles(map, i, taken, check);
    }

    // The map's own AI level counts for the Reaper kind only; for other kinds its value is not
    // looked at.
    if (kind == MapKind::Reaper &&
        (map.maxAiLevel < VessimMapAsset::MIN_REAPER_AI_LEVEL || map.maxAiLevel > VessimMapAsset::MAX_REAPER_AI_LEVEL))
        fail(check, "maxAiLevel", std::to_string(map.maxAiLevel) + " is outside " +
                                     std::to_string(VessimMapAsset::MIN_REAPER_AI_LEVEL) + ".." +
                                     std::to_string(VessimMapAsset::MAX_REAPER_AI_LEVEL));
    return check.errors();
}

// Needs at least as many beds as survivors, the user included: 7 beds fail for a playerCount of 8,
// and 8 pass. The fault is filed under the map, with the stage file named in its text. The map's
// own rules are left to validateMap.
std::vector<std::string> validateMapForStage(const VessimMapAsset& map, std::string_view mapFile,
                                             const StageAssetNight& stage, std::string_view stageFile) {
    RecordCheck check{std::string(mapFile)};
    if (map.bedCount() < stage.playerCount)
        fail(check, "listRoom", std::to_string(map.bedCount()) + (map.bedCount() == 1 ? " bed" : " beds") + " for the " +
                                    std::to_string(stage.playerCount) + " survivors of " + std::string(stageFile));
    return check.errors();
}
