// The night's map object as built from every authored layout: its rooms with their tiles, beds and
// door tiles, the spawn point and recovery spots, solid walls, the camera's limits, and the path
// grid the controller lays over it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Game/Night/NightMapBuilder.h"
#include "Game/Night/ReaperMap.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"
#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "Kestrum/Utility/CameraDragHandler.h"
#include "Kestrum/Utility/DragReceiver.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Helper/NightRecordLoader.h"
#include "engine/path/Pathfinder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "support/Headless.h"

namespace {

// Ids run from 1 to this number without a gap. A survival map numbered above it is not tested
// until this is raised.
constexpr int32_t SURVIVAL_MAPS = 27;

struct AuthoredMap {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores, as GoogleTest demands.
    std::string name;
    MapKind kind;
    int32_t id;
};

// Runs while the tests are being registered, before a fixture exists, so it only lists kinds and
// ids and leaves the loading to load(). It gives 27 + 1 + 1 = 29 maps.
std::vector<AuthoredMap> authoredMaps() {
    std::vector<AuthoredMap> maps;
    for (int32_t id = 1; id <= SURVIVAL_MAPS; ++id) maps.push_back({"Survival" + std::to_string(id), MapKind::Survival, id});
    maps.push_back({"Endless1", MapKind::Endless, 1});
    maps.push_back({"Reaper1", MapKind::Reaper, 1});
    return maps;
}

std::optional<VessimMapAsset> load(const AuthoredMap& m) {
    // There is no default branch, so a compiler can warn when a new kind is not handled. A value
    // outside the listed kinds falls through to the empty result, which the test then reports as a
    // missing map.
    switch (m.kind) {
        case MapKind::Survival: return NightRecordLoader::getSurvivalMap(m.id);
        case MapKind::Endless: return NightRecordLoader::getEndlessMap(m.id);
        case MapKind::Reaper: return NightRecordLoader::getReaperMap(m.id);
    }
    return std::nullopt;
}

// Drops z, which may differ between objects, so that a position can be compared with the flat one
// from cellPosition().
engine::Vector2 xy(const engine::Transform* t) { return {t->position().x, t->position().y}; }

bool isWallAt(engine::Vector2 p) {
    // Several colliders can lie over one point, so all of them are searched, and those without the
    // wall tag do not count.
    for (engine::Collider2D* c : engine::Physics2D::overlapPointAll(p))
        if (c->gameObject()->compareTag(GameConfig::TAG_WALL)) return true;
    return false;
}

class MapTest : public vessim::test::HeadlessTest {
protected:
    // A main camera as the night scene has one, with its drag handler and drag area.
    void placeCamera() {
        // The scope lasts to the end of the function, so both objects, their components and the
        // links between them are made inside it.
        engine::Engine::BuildScope build;
        auto* go = engine::GameObject::create("Main Camera");
        go->setTag(engine::Camera::kMainCameraTag);
        go->addComponent<engine::Camera>();
        auto* receiverGo = engine::GameObject::create("Drag area");
        receiver = receiverGo->addComponent<DragReceiver>();
        receiver->boxCollider2D = receiverGo->addComponent<engine::BoxCollider2D>();
        go->addComponent<CameraDragHandler>()->dragReceiver = receiver;
        camera = go;
    }

    // Both pointers stay null until placeCamera() is called; the tests that skip it run without a
    // main camera of their own.
    engine::GameObject* camera = nullptr;
    DragReceiver* receiver = nullptr;
};

class EveryMapTest : public MapTest, public ::testing::WithParamInterface<AuthoredMap> {};

TEST_P(EveryMapTest, BuildsItsRoomsTilesAndSpotsWhereTheLayoutPutsThem) {
    const std::optional<VessimMapAsset> asset = load(GetParam());
    ASSERT_TRUE(asset.has_value());
    // The map is built straight from the record, without a controller, and gets one frame before
    // it is looked at.
    VessimMap* map = NightMapBuilder::build(*asset, GetParam().kind);
    frames(1);

    EXPECT_EQ(map->mapSize, asset->mapSize);
    // The object's type must follow the kind asked for, in both directions: a reaper map for the
    // reaper kind and for no other. Only that type is checked for an AI level.
    auto* reaper = dynamic_cast<ReaperMap*>(map);
    EXPECT_EQ(reaper != nullptr, GetParam().kind == MapKind::Reaper);
    if (reaper) {
        EXPECT_EQ(reaper->maxAiLevel, asset->maxAiLevel);
    }

    ASSERT_TRUE(map->playerSpawningPoint);
    EXPECT_EQ(xy(map->playerSpawningPoint.get()), asset->cellPosition(*asset->playerSpawningPoint));
    // The sizes must match before the loop uses one index for both lists. The built spots keep the
    // order of the record.
    ASSERT_EQ(map->listHpRecoverySpot.size(), asset->listHpRecoverySpot.size());
    for (size_t i = 0; i < asset->listHpRecoverySpot.size(); ++i) {
        const engine::Transform* spot = map->listHpRecoverySpot[i].get();
        ASSERT_NE(spot, nullptr);
        EXPECT_EQ(xy(spot), asset->cellPosition(asset->listHpRecoverySpot[i]));
        EXPECT_TRUE(spot->gameObject()->compareTag(GameConfig::TAG_RECOVER_SPOT));
    }

    ASSERT_EQ(map->listRoom.size(), asset->listRoom.size());
    for (size_t r = 0; r < asset->listRoom.size(); ++r) {
        SCOPED_TRACE("room " + std::to_string(r));
        const RoomAsset& authored = asset->listRoom[r];
        const Room* room = map->listRoom[r].get();
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->doorDirection, engine::Vector2(static_cast<float>(authored.doorDirection.x),
                                                       static_cast<float>(authored.doorDirection.y)));
        // The expected order is the door, then the beds, then the other tiles. The checks below
        // rely on it when they find the door at the front and the beds from index 1.
        const std::vector<MapCell> cells = authored.listTile();
        ASSERT_EQ(room->listTile.size(), cells.size());
        for (size_t t = 0; t < cells.size(); ++t) {
            ASSERT_TRUE(room->listTile[t]) << "tile " << t;
            EXPECT_EQ(xy(room->listTile[t]->transform()), asset->cellPosition(cells[t])) << "tile " << t;
        }
        ASSERT_TRUE(room->tileDoor);
        // Pointers are compared, not positions, so a second tile object lying on the same cell
        // would fail.
        EXPECT_EQ(room->tileDoor.get(), room->listTile.front().get()) << "the door tile is one of the room's tiles";
        EXPECT_EQ(xy(room->tileDoor->transform()), asset->cellPosition(*authored.tileDoor));
        ASSERT_EQ(room->listTileBed.size(), authored.listTileBed.size());
        for (size_t b = 0; b < authored.listTileBed.size(); ++b) {
            ASSERT_TRUE(room->listTileBed[b]);
            // The door takes index 0, so bed b is at 1 + b: the first bed is listTile[1] and a
            // second one listTile[2].
            EXPECT_EQ(room->listTileBed[b].get(), room->listTile[1 + b].get()) << "a bed tile is one of the room's tiles";
        }
        EXPECT_TRUE(room->gameObject()->compareTag(GameConfig::TAG_ROOM));
        ASSERT_TRUE(room->roomLos);
        EXPECT_FALSE(room->roomLos->activeSelf()) << "nobody sleeps here yet";
    }

    // Every wall cell is solid, and no floor cell is.
    for (int32_t y = 0; y < asset->height(); ++y)
        for (int32_t x = 0; x < asset->width(); ++x)
            ASSERT_EQ(isWallAt(asset->cellPosition({x, y})), !asset->isFloor({x, y})) << "cell " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Authored, EveryMapTest, ::testing::ValuesIn(authoredMaps()),
                         [](const ::testing::TestParamInfo<AuthoredMap>& info) { return info.param.name; });

TEST_F(MapTest, TheRoomsFloorsAreTintedApartFromTheirNeighbours) {
    // Rooms that follow each other in the list get different sprites. The index wraps at the
    // number of sprites, so a map may have more rooms than there are sprites.
    EXPECT_NE(NightMapBuilder::roomFloorSprite(0), NightMapBuilder::roomFloorSprite(1));
    EXPECT_EQ(NightMapBuilder::roomFloorSprite(0), NightMapBuilder::roomFloorSprite(NightMapBuilder::SPRITE_ROOM_FLOORS.size()));
}

// ---- the camera's limits ------------------------------------------------------------------------

struct LimitCase {
    const char* name;
    MapCell size;
    // Half sizes keep their fraction: a width of 21 gives 10.5 - 2 = 8.5. For the 3 by 4 map, 1.5
    // - 2 and 2 - 5 are both negative and turn into 0.5 and 3.
    engine::Vector2 limit;
};

class MapLimitTest : public MapTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MapLimitTest, TheCameraKeepsHalfTheMapLessTheMarginsAndTheDragAreaCoversIt) {
    placeCamera();
    // The frame must come before the build, so that the map has to hand its limits to a handler
    // that is already running.
    frames(1);  // the drag handler has started with no limits
    VessimMapAsset asset = NightRecordLoader::getSurvivalMap(1).value();
    // Only the size changes and the grid text stays that of map 1, so the limits have to come from
    // mapSize. No frame follows the build, so they must be in place when it returns.
    asset.mapSize = GetParam().size;
    NightMapBuilder::build(asset, MapKind::Survival);
    auto* limiter = camera->getComponent<CameraAreaLimiter>();
    ASSERT_NE(limiter, nullptr) << "the map gives the camera a limiter when it has none";
    EXPECT_FLOAT_EQ(limiter->limitX(), GetParam().limit.x);
    EXPECT_FLOAT_EQ(limiter->limitY(), GetParam().limit.y);
    const engine::Vector2 l = GetParam().limit;
    // Adding the margins back gives half the map, and three times that is one and a half times its
    // full size: for 22 by 12, (9 + 2) * 3 = 33 and (1 + 5) * 3 = 18. On the small map the area is
    // larger in proportion, (0.5 + 2) * 3 = 7.5 by (3 + 5) * 3 = 24.
    EXPECT_EQ(receiver->boxCollider2D->size(), engine::Vector2((l.x + 2) * 3, (l.y + 5) * 3));
}

// |w / 2 - 2| and |h / 2 - 5|: a map smaller than the margins still gives a positive limit.
INSTANTIATE_TEST_SUITE_P(Sizes, MapLimitTest,
                         ::testing::Values(LimitCase{"Wide", {22, 12}, {9.f, 1.f}}, LimitCase{"OddWidth", {21, 12}, {8.5f, 1.f}},
                                           LimitCase{"Large", {27, 27}, {11.5f, 8.5f}}, LimitCase{"Small", {3, 4}, {0.5f, 3.f}}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(MapTest, WithoutACameraTheMapIsStillBuilt) {
    // placeCamera() is not called here, so the step that sets the limits finds no camera from this
    // fixture and must not keep the rooms from being built.
    VessimMap* map = NightMapBuilder::build(NightRecordLoader::getSurvivalMap(1).value(), MapKind::Survival);
    frames(1);
    EXPECT_FALSE(map->listRoom.empty());
    EXPECT_EQ(h.exceptions(), 0);
}

// ---- the controller's map and path grid ---------------------------------------------------------

class MapNightTest : public MapTest {
protected:
    void SetUp() override {
        // These are static and outlive a test, so each test starts by setting them all. A test
        // that needs another mode or id changes it before it adds the controller, which takes its
        // map from them.
        RunEntry::nightPlayMode = PlayMode::Suvival;
        RunEntry::nightMapId = 1;
        RunEntry::nightMainPlayerId = 5;
        RunEntry::nightBotPlayerIds.clear();
    }
};

TEST_F(MapNightTest, TheNightLaysItsPathGridsOverTheMapAndABedCanBeReachedFromTheSpawnPoint) {
    RunEntry::nightMapId = 20;  // a large map
    auto* pathfinder = engine::GameObject::create("Pathfinder")->addComponent<engine::Pathfinder>();
    // The first graph starts with the wrong size, node size and centre, and the second with its
    // defaults. Both must end up matching the map, which shows that the controller replaces the
    // old layout of every graph and not just of the first.
    pathfinder->addGraph(engine::GridGraph(4, 4, 2.f, {30.f, 30.f}));
    pathfinder->addGraph();
    auto* night = engine::GameObject::create("Night")->addComponent<VessimCitadelController>();
    // The link is set before the frames run, because the controller can lay and scan the grids
    // only once it has a pathfinder.
    night->pathfinder = pathfinder;
    frames(2);

    const VessimMap* map = VessimCitadelController::gameplayMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(VessimCitadelController::reaperMap(), nullptr);
    for (const engine::GridGraph& graph : pathfinder->graphs()) {
        EXPECT_EQ(graph.width(), map->mapSize.x);
        EXPECT_EQ(graph.height(), map->mapSize.y);
        // One node per map cell, centred on the origin, so that cell positions and node positions
        // coincide.
        EXPECT_EQ(graph.nodeSize(), 1.f);
        EXPECT_EQ(graph.center(), engine::Vector2(0.f, 0.f));
        EXPECT_TRUE(graph.isScanned());
    }
    const engine::Vector2 spawn = xy(map->playerSpawningPoint.get());
    for (const engine::Ref<Room>& room : map->listRoom) {
        const engine::Vector2 bed = xy(room->listTileBed.front()->transform());
        // A path can be non-empty and still stop short of its goal, so partial is checked as well.
        // Only the first bed of each room is tried.
        const engine::Path path = pathfinder->findPathNow(spawn, bed);
        ASSERT_FALSE(path.empty()) << "a bed of " << room->gameObject()->name();
        EXPECT_FALSE(path.partial) << "a bed of " << room->gameObject()->name();
    }
    // A wall cell is blocked on the grid.
    const VessimMapAsset& asset = *night->gameplayMapAsset();
    // The goal is the bottom left corner cell. Here an unreachable goal is recognised by the
    // partial mark, not by an empty path.
    EXPECT_TRUE(pathfinder->findPathNow(spawn, asset.cellPosition({0, 0})).partial);
}

TEST_F(MapNightTest, EveryEndlessNightIsPlayedOnTheOneEndlessMapAndKeepsItsId) {
    RunEntry::nightPlayMode = PlayMode::Endless;
    // No endless map has to exist under this id: the controller loads the one named by
    // ENDLESS_MAP_ID and leaves the run's id as it was.
    RunEntry::nightMapId = 7;
    auto* night = engine::GameObject::create("Night")->addComponent<VessimCitadelController>();
    EXPECT_FALSE(night->isRefused());
    // The whole record is compared, and no frame has run, so the controller must have its map as
    // soon as it is added.
    EXPECT_EQ(night->gameplayMapAsset(), NightRecordLoader::getEndlessMap(VessimCitadelController::ENDLESS_MAP_ID));
    EXPECT_EQ(RunEntry::nightMapId, 7) << "the id still names the run";
    ASSERT_NE(VessimCitadelController::gameplayMap(), nullptr);
    EXPECT_EQ(VessimCitadelController::gameplayMap()->mapSize, night->gameplayMapAsset()->mapSize);
}

TEST_F(MapNightTest, TheReaperNightsMapBoundsItsBotsLevel) {
    RunEntry::nightPlayMode = PlayMode::Reaper;
    engine::GameObject::create("Night")->addComponent<VessimCitadelController>();
    ReaperMap* reaper = VessimCitadelController::reaperMap();
    ASSERT_NE(reaper, nullptr);
    // The id 1 is the one SetUp() gave to nightMapId, so the level must come from that same
    // record.
    EXPECT_EQ(reaper->maxAiLevel, NightRecordLoader::getReaperMap(1)->maxAiLevel);
}

}  // namespace
