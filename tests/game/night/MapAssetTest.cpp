// The night map record: how it is read, how its grid becomes the path graph, and the faults its
// validation names.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Records/StageAssetNight.h"
#include "Records/VessimMapAsset.h"
#include "Records/MapCell.h"
#include "Records/RoomAsset.h"
#include "engine/path/GridGraph.h"

namespace {

// One room above a corridor:
//   y6 ########
//   y5 #B.oo###     B bed, o other tiles, D door, S spawn, R recovery spots
//   y4 #o.oo###
//   y3 #o.oo###
//   y2 ##D#####
//   y1 #R...SR#
//   y0 ########
VessimMapAsset smallMap() {
    // The rows are written top first, so grid[i] holds y = 6 - i: the doorway in grid[4] is at y 2
    // and the corridor in grid[5] at y 1. The map is built afresh on each call, so a test may
    // change its copy without touching another's.
    VessimMapAsset m;
    m.mapSize = {8, 7};
    m.grid = {"########", "#....###", "#....###", "#....###", "##.#####", "#......#", "########"};
    m.playerSpawningPoint = MapCell{5, 1};
    m.listHpRecoverySpot = {{1, 1}, {6, 1}};
    RoomAsset room;
    // This points out of the room. From the door at (2, 2) it leads to (2, 1) in the corridor,
    // while the cell on the other side, (2, 3), belongs to the room area.
    room.doorDirection = {0, -1};
    room.tileDoor = MapCell{2, 2};
    // Given as x, y, width, height, so it covers x 1 to 4 and y 3 to 5. Column 2 is floor inside
    // the area but is in neither tile list, so a room may have floor that is no tile.
    room.roomArea = {1, 3, 4, 3};
    room.listTileBed = {{1, 5}};
    room.listTileOther = {{3, 5}, {4, 5}, {1, 4}, {3, 4}, {4, 4}};
    m.listRoom = {room};
    return m;
}

// Returns a reference, so that a change reaches the map itself. The map must still have a room,
// because the index is not checked.
RoomAsset& room0(VessimMapAsset& m) { return m.listRoom[0]; }

struct BadMap {
    const char* name;
    // Changes a valid map in place; a case should upset just one rule, since the faults are
    // compared as a whole list.
    std::function<void(VessimMapAsset&)> spoil;
    std::string fault;  // the one fault it must give, after "m: "
    // A case that leaves this out is checked as a survival map, where the AI level is not looked
    // at; the reaper cases have to name their kind.
    MapKind kind = MapKind::Survival;
};

// The unspoiled map has to pass first, otherwise a fault in a case could come from smallMap()
// rather than from the change made to it.
TEST(MapAssetTest, EachBrokenRuleGivesItsOneFault) {
    ASSERT_TRUE(validateMap(smallMap(), "m", MapKind::Survival).empty());
    // Some cases adjust more than the rule they aim at, to keep other faults away. Three beds use
    // (1, 4), so listTileOther is cut down to avoid a duplicate. The new grid[5] puts a wall at
    // (2, 1) but leaves the spawn and recovery cells as floor. A width of 5 stretches the area
    // over x 1 to 5 and so takes in the wall at (5, 3). An empty size leaves no cell on the grid,
    // yet its fault must come alone, without follow-on faults about spawn or rooms.
    const std::vector<BadMap> cases = {
        {"no spawn point", [](auto& m) { m.playerSpawningPoint.reset(); }, "playerSpawningPoint: missing"},
        {"spawn on a wall", [](auto& m) { m.playerSpawningPoint = MapCell{0, 0}; },
         "playerSpawningPoint: (0, 0) is not a floor cell"},
        {"spawn in a room", [](auto& m) { m.playerSpawningPoint = MapCell{1, 4}; },
         "playerSpawningPoint: (1, 4) lies inside room 0"},
        {"no recovery spot", [](auto& m) { m.listHpRecoverySpot.clear(); }, "listHpRecoverySpot: needs at least one spot"},
        {"recovery spot off the grid", [](auto& m) { m.listHpRecoverySpot[1] = {9, 1}; },
         "listHpRecoverySpot[1]: (9, 1) is not a floor cell"},
        {"no room", [](auto& m) { m.listRoom.clear(); }, "listRoom: needs at least one room with a door and a bed"},
        {"room without a door", [](auto& m) { room0(m).tileDoor.reset(); }, "listRoom[0].tileDoor: missing"},
        {"room without a bed", [](auto& m) { room0(m).listTileBed.clear(); },
         "listRoom[0].listTileBed: needs one or two beds, has 0"},
        {"room with three beds", [](auto& m) { room0(m).listTileBed = {{1, 5}, {1, 4}, {1, 3}}; room0(m).listTileOther = {{3, 5}}; },
         "listRoom[0].listTileBed: needs one or two beds, has 3"},
        {"diagonal door direction", [](auto& m) { room0(m).doorDirection = {1, -1}; },
         "listRoom[0].doorDirection: must be one of [1, 0], [-1, 0], [0, 1], [0, -1]"},
        {"door facing into the room", [](auto& m) { room0(m).doorDirection = {0, 1}; },
         "listRoom[0].tileDoor: (2, 2) must stand in the wall beside the room area, the area behind it"},
        {"door in a wall", [](auto& m) { room0(m).tileDoor = MapCell{3, 2}; },
         "listRoom[0].tileDoor: (3, 2) is not a floor cell"},
        {"door onto a wall", [](auto& m) { m.grid[5] = "#.#....#"; },
         "listRoom[0].tileDoor: (2, 2) opens onto (2, 1), which is no corridor"},
        {"bed outside the room", [](auto& m) { room0(m).listTileBed = {{6, 1}}; },
         "listRoom[0].listTileBed[0]: (6, 1) lies outside the room area"},
        {"tile used twice", [](auto& m) { room0(m).listTileOther.push_back({1, 5}); },
         "listRoom[0].listTileOther[5]: (1, 5) is already a tile of room 0"},
        {"room area over a wall", [](auto& m) { room0(m).roomArea.width = 5; },
         "listRoom[0].roomArea: (5, 3) inside the room is a wall"},
        {"room area off the grid", [](auto& m) { room0(m).roomArea.height = 9; },
         "listRoom[0].roomArea: must be a rectangle of at least one cell on the grid"},
        {"grid too short", [](auto& m) { m.grid.pop_back(); }, "grid: 6 rows for a height of 7"},
        {"grid row too narrow", [](auto& m) { m.grid[2] = "#....##"; }, "grid[2]: 7 cells for a width of 8"},
        {"unknown grid cell", [](auto& m) { m.grid[1] = "#..x.###"; },
         "grid[1]: unknown cell 'x' at column 3 (walls are '#', floors '.')"},
        {"no size", [](auto& m) { m.mapSize = {}; }, "mapSize: must be [width, height], each from 3 to 1024"},
        {"reaper map without an AI level", [](auto&) {}, "maxAiLevel: 0 is outside 2..5", MapKind::Reaper},
        {"reaper AI level too low", [](auto& m) { m.maxAiLevel = 1; }, "maxAiLevel: 1 is outside 2..5", MapKind::Reaper},
        {"reaper AI level too high", [](auto& m) { m.maxAiLevel = 6; }, "maxAiLevel: 6 is outside 2..5", MapKind::Reaper},
    };
    for (const BadMap& c : cases) {
        // A new copy for each case keeps the changes from adding up.
        VessimMapAsset m = smallMap();
        c.spoil(m);
        // Comparing the whole list catches a missing fault, a changed wording and an extra fault
        // alike.
        EXPECT_EQ(validateMap(m, "m", c.kind), std::vector<std::string>{"m: " + c.fault}) << c.name;
    }
}

// Authored numbers at the integer limits are faults like any other, never an overflow.
TEST(MapAssetTest, ExtremeNumbersAreRefusedSafely) {
    // Because these are constexpr, the lambdas below can use their values without capturing them.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // These values upset plain int32_t arithmetic. An area starting at kMax with width kMax ends
    // beyond the type's range, and kMin has no positive counterpart, so a direction of kMin cannot
    // simply be negated to look behind the door. The area from kMin with width kMax does not
    // overflow but ends at -1, still off the grid.
    const std::vector<std::pair<const char*, std::function<void(VessimMapAsset&)>>> cases = {
        {"area at the limit", [](auto& m) { room0(m).roomArea = {kMax, kMax, kMax, kMax}; }},
        {"area below zero", [](auto& m) { room0(m).roomArea = {kMin, kMin, kMax, kMax}; }},
        {"door direction at the limit", [](auto& m) { room0(m).doorDirection = {kMin, 0}; }},
        {"door at the limit", [](auto& m) { room0(m).tileDoor = MapCell{kMax, kMin}; }},
        {"tiles at the limits", [](auto& m) { room0(m).listTileOther = {{kMax, kMax}, {kMin, kMin}}; }},
        {"spawn at the limit", [](auto& m) { m.playerSpawningPoint = MapCell{kMin, kMax}; }},
        {"size at the limit", [](auto& m) { m.mapSize = {kMax, kMax}; }},
    };
    for (const auto& c : cases) {
        VessimMapAsset m = smallMap();
        c.second(m);
        // Only the presence of a fault is asked for, as one extreme value may break several rules.
        EXPECT_FALSE(validateMap(m, "m", MapKind::Survival).empty()) << c.first;
        // The cell must read as a wall whatever the case did to the map. Even with a width of
        // kMax, the last column is kMax - 1, so column kMax is outside.
        EXPECT_EQ(m.cellAt({kMax, kMin}), VessimMapAsset::WALL) << c.first;
    }
}

TEST(MapAssetTest, AiLevelBoundsOnlyTheReaperMap) {
    VessimMapAsset m = smallMap();
    // Both ends of the range 2 to 5 are allowed; the values just outside, 1 and 6, are among the
    // faults tested above.
    for (int level : {2, 5}) {
        m.maxAiLevel = level;
        EXPECT_TRUE(validateMap(m, "m", MapKind::Reaper).empty()) << level;
    }
    // The same out-of-range level is ignored for the other two kinds, which have no use for it.
    m.maxAiLevel = 9;
    EXPECT_TRUE(validateMap(m, "m", MapKind::Survival).empty());
    EXPECT_TRUE(validateMap(m, "m", MapKind::Endless).empty());
}

TEST(MapAssetTest, AStageNeedsABedForEachSurvivor) {
    VessimMapAsset m = smallMap();
    StageAssetNight stage;
    // The small map has one bed, so one player is exactly enough and two are one too many.
    stage.playerCount = 1;
    EXPECT_TRUE(validateMapForStage(m, "m", stage, "s").empty());
    stage.playerCount = 2;
    EXPECT_EQ(validateMapForStage(m, "m", stage, "s"), std::vector<std::string>{"m: listRoom: 1 bed for the 2 survivors of s"});
    // The cell (4, 5) is also in listTileOther, yet no fault is expected: the stage check counts
    // beds and leaves duplicate tiles to validateMap.
    room0(m).listTileBed.push_back({4, 5});
    EXPECT_TRUE(validateMapForStage(m, "m", stage, "s").empty());
}

TEST(MapAssetTest, ReadsTheAuthoredFormAndNamesABadField) {
    // The text spells out the same map as smallMap(), so the two must be changed together. Cells
    // are two-number arrays, while roomArea is an object with named members.
    const auto j = nlohmann::json::parse(R"({
        "mapSize": [8, 7], "playerSpawningPoint": [5, 1], "listHpRecoverySpot": [[1, 1], [6, 1]], "maxAiLevel": 3,
        "listRoom": [{"doorDirection": [0, -1], "tileDoor": [2, 2], "roomArea": {"x": 1, "y": 3, "width": 4, "height": 3},
                      "listTileBed": [[1, 5]], "listTileOther": [[3, 5], [4, 5], [1, 4], [3, 4], [4, 4]]}],
        "grid": ["########", "#....###", "#....###", "#....###", "##.#####", "#......#", "########"]})");
    VessimMapAsset expected = smallMap();
    // smallMap() leaves the level at its default of 0, so a level that was not read would show up
    // as a difference.
    expected.maxAiLevel = 3;
    EXPECT_EQ(j.get<VessimMapAsset>(), expected);

    // Missing fields read empty, so that validation names them.
    const auto empty = nlohmann::json::object().get<VessimMapAsset>();
    EXPECT_FALSE(empty.playerSpawningPoint);
    EXPECT_TRUE(empty.listRoom.empty());

    struct Malformed {
        const char* json;
        // The path to the bad value, with indexes counted from 0, which the exception's message
        // must contain.
        const char* field;
    };
    // Each text is well-formed JSON, so the error comes from converting it to a map and not from
    // parsing. In the second case the first spot is good and the second has three numbers, hence
    // the path ends in /1.
    for (const Malformed& c : std::vector<Malformed>{
             {R"({"listRoom": [{"tileDoor": [2]}]})", "/listRoom/0/tileDoor"},
             {R"({"listHpRecoverySpot": [[1, 1], [1, 2, 3]]})", "/listHpRecoverySpot/1"},
             {R"({"grid": 5})", "/grid"},
             {R"({"playerSpawningPoint": ["a", 1]})", "/playerSpawningPoint/0"},
             {R"({"listRoom": [{"roomArea": {"x": "left"}}]})", "/listRoom/0/roomArea/x"},
         }) {
        try {
            (void)nlohmann::json::parse(c.json).get<VessimMapAsset>();
            // Reached only if the conversion did not throw. It records the failure without leaving
            // the loop, so the remaining texts are still tried.
            ADD_FAILURE() << c.json << " was read";
        } catch (const nlohmann::json::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

TEST(MapAssetTest, TheGraphWalksTheGridsFloors) {
    VessimMapAsset m = smallMap();
    engine::GridGraph graph;
    // Applying the map comes before the scan, and both before any question about walkable cells or
    // paths.
    m.applyToGraph(graph);
    graph.scan();
    ASSERT_EQ(graph.width(), 8);
    ASSERT_EQ(graph.height(), 7);
    for (int32_t y = 0; y < m.height(); ++y) {
        for (int32_t x = 0; x < m.width(); ++x) {
            const MapCell c{x, y};
            // A cell goes to a world position and back to a node. Getting the same x and y shows
            // that map and graph agree on origin, cell size and the direction of y.
            const auto node = graph.nodeAt(m.cellPosition(c));
            ASSERT_TRUE(node);
            EXPECT_EQ(*node, (engine::GridNode{x, y}));
            EXPECT_EQ(graph.isWalkable(*node), m.isFloor(c)) << x << "," << y;
        }
    }
    // Starts as true so that the check below passes only if findPath clears it. A path that merely
    // gets close to the bed would be non-empty too, so both checks are needed.
    bool partial = true;
    EXPECT_FALSE(graph.findPath(m.cellPosition(*m.playerSpawningPoint), m.cellPosition({1, 5}), &partial).empty());
    EXPECT_FALSE(partial);

    // A walled-up doorway seals the room off.
    m.grid[4] = "########";
    // The graph does not follow later edits of the grid, so the map is applied and scanned again.
    // The doorway at (2, 2) was the only opening between the corridor and the room.
    m.applyToGraph(graph);
    graph.scan();
    EXPECT_TRUE(graph.findPath(m.cellPosition(*m.playerSpawningPoint), m.cellPosition({1, 5})).empty());
}

TEST(MapAssetTest, CellsOffTheTextReadAsWalls) {
    VessimMapAsset m = smallMap();
    // grid[1] is y 5 and now has only columns 0 to 2. So (1, 5) is still read from the text, while
    // (4, 5) is within the map's width but past the end of the row.
    m.grid[1] = "#..";  // a short row, as a broken file could have
    EXPECT_EQ(m.cellAt({1, 5}), VessimMapAsset::FLOOR);
    EXPECT_EQ(m.cellAt({4, 5}), VessimMapAsset::WALL);
    EXPECT_EQ(m.cellAt({-1, 2}), VessimMapAsset::WALL);
    // The height is 7, so y 7 is the first row above the top.
    EXPECT_EQ(m.cellAt({2, 7}), VessimMapAsset::WALL);
    // The size stays 8 by 7, so (1, 1) is within the map's bounds but has no row to be read from.
    m.grid.clear();
    EXPECT_EQ(m.cellAt({1, 1}), VessimMapAsset::WALL);
    // The room's tiles come from its own lists and do not depend on the grid, which is empty by
    // now: one door, one bed and five others make 7, with the door first.
    EXPECT_EQ(room0(m).listTile().size(), 7u);
    EXPECT_EQ(room0(m).listTile().front(), (MapCell{2, 2}));
}

}  // namespace
