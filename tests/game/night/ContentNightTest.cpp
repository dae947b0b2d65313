// The shipped nights: every stage, wave table and map loads and validates, every bed and door can
// be walked to, and every kind of thing a night shows has its sprite.
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Game/Night/NightSprites.h"
#include "Records/StageAssetNight.h"
#include "Records/StageAssetNightEndless.h"
#include "Records/VessimMapAsset.h"
#include "Records/MapCell.h"
#include "Records/RoomAsset.h"
#include "Helper/BossHelper.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/StageHelper.h"
#include "Helper/NightRecordLoader.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/path/GridGraph.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "support/Headless.h"

namespace {

// Loads the game's real stage, wave, map and sprite data and checks it as a night would use it.
// Maps are read directly from their files or through the record loader, then validated, compared
// with their stage and turned into a path grid. The checks shared by all maps go through
// shippedMaps(), which gathers the survival, endless and reaper maps with the path and kind their
// validation needs. Most problems are reported without stopping, so one run can list several
// faults; a test stops early where later lines would read data that is absent.
class ContentNightTest : public vessim::test::HeadlessTest {};

// The ladder's length is taken from the table of survived players, one entry per stage. Stage ids
// start at 1, so loops run from 1 up to and including this count.
int32_t stageCount() { return static_cast<int32_t>(StageHelper::survivedPlayersByStage().size()); }

std::string cellText(MapCell c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// The kind travels with the map because validateMap needs it, and the path lets a failure name the
// file.
struct ShippedMap {
    std::string path;
    MapKind kind;
    VessimMapAsset map;
};

// Every map file a night can load, read as it stands (validation is each test's business).
std::vector<ShippedMap> shippedMaps() {
    std::vector<ShippedMap> maps;
    auto add = [&](std::string path, MapKind kind) {
        auto map = ResourceLoader::load<VessimMapAsset>(path);
        // A map that does not load is reported and left out, so the remaining maps are still
        // checked. The tests that use this list therefore fail even though they never see the
        // absent map.
        if (!map) {
            ADD_FAILURE() << path << " does not load";
            return;
        }
        maps.push_back({std::move(path), kind, std::move(*map)});
    };
    for (int32_t id = 1; id <= stageCount(); ++id) add(ResourceLoader::pathSurvivalMap(id), MapKind::Survival);
    add(ResourceLoader::pathEndlessMap(1), MapKind::Endless);
    add(ResourceLoader::pathReaperMap(1), MapKind::Reaper);
    return maps;
}

TEST_F(ContentNightTest, EveryStageLoadsWithAMapThatBedsAllItsSurvivors) {
    // The exact count is asserted first, since the loop below takes its range from the same table:
    // a table that had lost entries would otherwise just check fewer stages.
    ASSERT_EQ(stageCount(), 27);
    // Equal grids fall together in the set, so its size is the number of different layouts. Stages
    // may share a layout, as long as at least four distinct ones remain.
    std::set<std::vector<std::string>> layouts;
    for (int32_t id = 1; id <= stageCount(); ++id) {
        const auto stage = NightRecordLoader::getStageAssetNight(id);
        ASSERT_TRUE(stage) << "stage " << id;
        const std::string mapPath = ResourceLoader::pathSurvivalMap(id);
        const auto map = ResourceLoader::load<VessimMapAsset>(mapPath);
        ASSERT_TRUE(map) << mapPath;
        for (const std::string& fault : validateMap(*map, mapPath, MapKind::Survival)) ADD_FAILURE() << fault;
        // The second validation looks at map and stage together, for instance at whether the beds
        // suffice for the survivors, so both have to be loaded by now. An empty list of faults
        // adds no failure.
        for (const std::string& fault :
             validateMapForStage(*map, mapPath, *stage, ResourceLoader::pathStageAssetNight(id)))
            ADD_FAILURE() << fault;
        // The night fetches its map through this loader, not through the plain load above, so that
        // way has to succeed too.
        EXPECT_TRUE(NightRecordLoader::getSurvivalMap(id)) << mapPath;
        layouts.insert(map->grid);
    }
    EXPECT_GE(layouts.size(), 4u);
    // Nothing past the ladder's end.
    EXPECT_FALSE(engine::Resources::exists(ResourceLoader::pathStageAssetNight(stageCount() + 1) + ".json"));
    EXPECT_FALSE(h.logged("refused"));
}

TEST_F(ContentNightTest, TheEndlessTableHandsOverToGeneratedWavesWithinFiveMinutes) {
    const auto table = NightRecordLoader::getStageAssetNightEndless();
    ASSERT_TRUE(table);
    ASSERT_FALSE(table->listWave.empty());
    // Adds up the durations of the authored waves, the calm ones included. The sum must stay under
    // 300 seconds, which is five minutes.
    const int32_t authored = std::accumulate(table->listWave.begin(), table->listWave.end(), 0,
                                             [](int32_t sum, const WaveAsset& w) { return sum + w.duration; });
    EXPECT_LT(authored, 300);
    ASSERT_FALSE(table->listWave.front().listBoss.empty()) << "the night opens with a monster";
    int32_t previousTop = 0;
    int32_t monsters = 0;
    for (size_t i = 0; i < table->listWave.size(); ++i) {
        const WaveAsset& wave = table->listWave[i];
        // A calm wave brings nobody: the monsters already out stay, and the user builds up meanwhile.
        if (wave.listBoss.empty()) continue;
        monsters += static_cast<int32_t>(wave.listBoss.size());
        int32_t top = 0;
        for (const WaveBoss& boss : wave.listBoss) {
            EXPECT_NE(BossHelper::getBossAsset(boss.id), nullptr) << "wave " << i << " monster " << boss.id;
            top = std::max(top, boss.level);
        }
        // The waves grow toward the level the generated ones start at (20).
        EXPECT_GE(top, previousTop) << "wave " << i;
        EXPECT_LT(top, 20) << "wave " << i;
        previousTop = top;
    }
    EXPECT_GE(monsters, 2);
    EXPECT_FALSE(table->listReward.empty());
    EXPECT_TRUE(NightRecordLoader::getEndlessMap(1));
}

TEST_F(ContentNightTest, TheReaperMapBedsNineBotsAndBoundsTheirLevel) {
    const auto map = NightRecordLoader::getReaperMap(1);
    ASSERT_TRUE(map);
    // One bed for each of the nine bots is the least the map may offer. The bounds of the level
    // are inclusive at both ends.
    EXPECT_GE(map->bedCount(), 9);
    EXPECT_GE(map->maxAiLevel, VessimMapAsset::MIN_REAPER_AI_LEVEL);
    EXPECT_LE(map->maxAiLevel, VessimMapAsset::MAX_REAPER_AI_LEVEL);
}

TEST_F(ContentNightTest, EveryBedAndDoorCanBeWalkedToFromTheSpawnAndEveryRecoverySpot) {
    for (const ShippedMap& shipped : shippedMaps()) {
        const VessimMapAsset& map = shipped.map;
        // Validation comes first because the spawn point and the doors are dereferenced below
        // without a check of their own. An invalid map ends the test here.
        ASSERT_TRUE(validateMap(map, shipped.path, shipped.kind).empty()) << shipped.path;
        engine::GridGraph graph;
        map.applyToGraph(graph);
        // The scan has to follow applyToGraph, since the search runs on the nodes it builds from
        // the map's layout.
        graph.scan();
        std::vector<MapCell> from{*map.playerSpawningPoint};
        from.insert(from.end(), map.listHpRecoverySpot.begin(), map.listHpRecoverySpot.end());
        std::vector<MapCell> to;
        for (const RoomAsset& room : map.listRoom) {
            to.push_back(*room.tileDoor);
            to.insert(to.end(), room.listTileBed.begin(), room.listTileBed.end());
        }
        // Each start is tried with each goal. A map with a spawn, two recovery spots and three
        // rooms of one door and two beds would need 3 * 9 = 27 searches.
        for (const MapCell start : from) {
            for (const MapCell goal : to) {
                // A search can return a path that stops short of its goal, so a path with points
                // in it is not proof enough. The flag is declared inside the loop to start as
                // false for each pair.
                bool partial = false;
                const auto path = graph.findPath(map.cellPosition(start), map.cellPosition(goal), &partial);
                EXPECT_TRUE(!path.empty() && !partial)
                    << shipped.path << ": no way from " << cellText(start) << " to " << cellText(goal);
            }
        }
    }
}

TEST_F(ContentNightTest, EveryRoomLeavesRoomToBuild) {
    for (const ShippedMap& shipped : shippedMaps()) {
        for (size_t i = 0; i < shipped.map.listRoom.size(); ++i) {
            // These are the tiles of a room besides its door and beds. Both limits are inclusive:
            // 4 and 10 pass, 3 and 11 fail.
            const size_t others = shipped.map.listRoom[i].listTileOther.size();
            EXPECT_GE(others, 4u) << shipped.path << " room " << i;
            EXPECT_LE(others, 10u) << shipped.path << " room " << i;
        }
    }
}

TEST_F(ContentNightTest, EveryKindANightShowsHasItsOwnSprite) {
    engine::SpriteLibrary::reload();  // read afresh, so that what it refuses is logged here
    auto sprite = [](const std::string& path) {
        const auto s = engine::Sprite::find(path);
        EXPECT_TRUE(s && !s->isMissing()) << path;
        return s.value_or(engine::Sprite{});
    };
    for (std::string_view path :
         {NightSprites::BUILDING, NightSprites::WALL, NightSprites::CORRIDOR, NightSprites::ROOM_FLOOR,
          NightSprites::SPAWN_POINT, NightSprites::RECOVERY_SPOT, NightSprites::DOOR, NightSprites::DOOR_OPEN,
          NightSprites::BED, NightSprites::STICKER_BUILD, NightSprites::STICKER_UPGRADE})
        sprite(std::string(path));

    // Survivors by hero, each in its own colour.
    std::set<std::tuple<float, float, float>> heroColours;
    // Keeps the widest survivor seen. The reapers below are measured against it, so this loop has
    // to run before theirs.
    float survivorWidth = 0;
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero) {
        const engine::Sprite s = sprite(NightSprites::survivor(hero.id));
        ASSERT_TRUE(s.valid());
        const engine::Color c = s.data()->color;
        // Alpha is left out of the key, so two heroes that differ in transparency alone would
        // count as one colour and the size check below would fail.
        heroColours.insert({c.r, c.g, c.b});
        survivorWidth = std::max(survivorWidth, s.data()->size.x);
    }
    EXPECT_EQ(heroColours.size(), PersistenceAsset::instance().listHero.size());

    // Reapers by kind, larger than any survivor, the steered one larger still.
    for (const SoulReaperAsset& reaper : PersistenceAsset::instance().listSoulReaper) {
        const engine::Sprite hunting = sprite(NightSprites::reaper(reaper.id));
        const engine::Sprite steered = sprite(NightSprites::reaper(reaper.id, true));
        ASSERT_TRUE(hunting.valid() && steered.valid());
        // Both comparisons are strict and form a chain: the widest survivor, then the hunting
        // reaper, then the same reaper when steered. Equal widths fail.
        EXPECT_GT(hunting.data()->size.x, survivorWidth) << reaper.id;
        EXPECT_GT(steered.data()->size.x, hunting.data()->size.x) << reaper.id;
    }

    // Items by type; the level mark shows the level.
    for (int32_t type = 1; type <= 20; ++type) sprite(NightSprites::item(static_cast<RoomItemType>(type)));
    const engine::Sprite mark = sprite(NightSprites::levelMark(7));
    ASSERT_TRUE(mark.valid());
    // The label has to carry the number that was asked for; a mark that is found but shows a fixed
    // text would pass the sprite check alone.
    EXPECT_EQ(mark.data()->label, "7");
    // No entry or colour of the table was refused on the way.
    EXPECT_FALSE(h.logged("sprites.json:"));
}

}  // namespace
