/*
 * Turns a map layout into scene objects, from the building's back layers through walls and rooms
 * to the spawn and recovery marks. The map component comes last and receives references to the
 * rooms and marks made before it. Each room is put together the same way, with its Room component
 * added after its tiles. Cell positions come from the asset, while sizes in cells are used
 * directly as world scale.
 */
#include "Game/Night/NightMapBuilder.h"

#include <string>

#include "Game/Night/NightSprites.h"
#include "Game/Night/ReaperMap.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimMap.h"
#include "Kestrum/Utility/GameConfig.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

engine::Vector3 at(engine::Vector2 p) { return {p.x, p.y, 0.f}; }

// A child drawn with `sprite` at `position`, stretched to `size` cells (the sprites are one cell).
engine::GameObject* drawn(std::string name, engine::GameObject* parent, std::string_view sprite, engine::Vector2 position,
                          engine::Vector2 size, int order) {
    // Position is set in world space and scale locally, so a parent may stand anywhere but must
    // itself be unscaled for `size` to mean cells.
    engine::GameObject* go = engine::GameObject::create(std::move(name), parent);
    go->transform()->setPosition(at(position));
    go->transform()->setLocalScale({size.x, size.y, 1.f});
    auto* renderer = go->addComponent<engine::SpriteRenderer>();
    renderer->setSprite(sprite);
    renderer->setSortingOrder(order);
    return go;
}

// The world centre of a block of cells.
engine::Vector2 areaCentre(const VessimMapAsset& map, const MapArea& a) {
    // cellPosition gives the centre of a cell, hence width - 1: a block 4 cells wide whose first
    // cell is at x = 2 ends at x = 5, and its centre is 2 + 1.5 = 3.5.
    const engine::Vector2 first = map.cellPosition({a.x, a.y});
    return {first.x + static_cast<float>(a.width - 1) * 0.5f, first.y + static_cast<float>(a.height - 1) * 0.5f};
}

// One solid block per run of wall cells in a row, as the path graph's obstacles are.
void buildWalls(const VessimMapAsset& map, engine::GameObject* parent) {
    engine::GameObject* walls = engine::GameObject::create("Walls", parent);
    for (int32_t y = 0; y < map.height(); ++y) {
        int32_t x = 0;
        while (x < map.width()) {
            // `x` is left at the first floor cell after a run, or at the row's end. In a row of
            // two wall cells, two floor cells and three wall cells, this makes blocks of length 2
            // from x = 0 and length 3 from x = 4. Runs are not joined across rows.
            if (map.isFloor({x, y})) {
                ++x;
                continue;
            }
            const int32_t start = x;
            while (x < map.width() && !map.isFloor({x, y})) ++x;
            const auto length = static_cast<float>(x - start);
            const engine::Vector2 centre = areaCentre(map, {start, y, x - start, 1});
            engine::GameObject* wall = drawn("Wall", walls, NightSprites::WALL, centre, {length, 1.f}, NightMapBuilder::ORDER_WALL);
            wall->setTag(GameConfig::TAG_WALL);
            wall->addComponent<engine::BoxCollider2D>()->setSize({1.f, 1.f});  // scaled with the run
        }
    }
}

RoomTile* buildTile(const VessimMapAsset& map, MapCell cell, std::string_view sprite, engine::GameObject* room) {
    engine::GameObject* go = drawn("Tile " + std::to_string(cell.x) + "," + std::to_string(cell.y), room, sprite,
                                   map.cellPosition(cell), {1.f, 1.f}, NightMapBuilder::ORDER_TILE);
    return go->addComponent<RoomTile>();
}

Room* buildRoom(const VessimMapAsset& map, const RoomAsset& asset, size_t index, engine::GameObject* parent) {
    const engine::Vector2 centre = areaCentre(map, asset.roomArea);
    const engine::Vector2 size{static_cast<float>(asset.roomArea.width), static_cast<float>(asset.roomArea.height)};
    // The room object keeps scale 1, since its floor, tiles and light are children with sizes of
    // their own. Its trigger therefore takes the full size in cells, unlike the wall's collider,
    // which is stretched by its object.
    engine::GameObject* go = engine::GameObject::create("Room " + std::to_string(index), parent);
    go->transform()->setPosition(at(centre));
    go->setTag(GameConfig::TAG_ROOM);
    auto* area = go->addComponent<engine::BoxCollider2D>();
    area->setSize(size);
    area->setIsTrigger(true);
    drawn("Floor " + std::to_string(index), go, NightMapBuilder::roomFloorSprite(index), centre, size,
          NightMapBuilder::ORDER_ROOM_FLOOR);
    // The room shows through the darkness once someone sleeps in it.
    engine::GameObject* los = drawn("RoomLos", go, NightMapBuilder::SPRITE_ROOM_LIT_RIM, centre, size, NightMapBuilder::ORDER_ROOM_LOS);
    // A child of the rim, so switching `los` on or off shows or hides both. It sets no position or
    // scale itself and relies on the rim's, yet has its own sorting order to lie below the tiles.
    engine::GameObject* glow = engine::GameObject::create("Glow", los);
    auto* glowRenderer = glow->addComponent<engine::SpriteRenderer>();
    glowRenderer->setSprite(NightMapBuilder::SPRITE_ROOM_LIT_GLOW);
    glowRenderer->setSortingOrder(NightMapBuilder::ORDER_ROOM_GLOW);
    los->setActive(false);

    // Added last, once its tiles are in place: the room sets up its door and beds when it starts.
    std::vector<engine::Ref<RoomTile>> tiles;
    // Stays empty when the layout gives the room no door.
    engine::Ref<RoomTile> door;
    std::vector<engine::Ref<RoomTile>> beds;
    if (asset.tileDoor) {
        door = buildTile(map, *asset.tileDoor, NightMapBuilder::SPRITE_DOORWAY, go);
        // The door and the beds are also entered in the list of all tiles, so `tiles` runs door,
        // beds, then the others.
        tiles.push_back(door);
    }
    for (const MapCell cell : asset.listTileBed) {
        RoomTile* bed = buildTile(map, cell, NightMapBuilder::SPRITE_BED_PLACE, go);
        beds.emplace_back(bed);
        tiles.emplace_back(bed);
    }
    for (const MapCell cell : asset.listTileOther) tiles.emplace_back(buildTile(map, cell, NightMapBuilder::SPRITE_TILE, go));

    auto* room = go->addComponent<Room>();
    room->doorDirection = {static_cast<float>(asset.doorDirection.x), static_cast<float>(asset.doorDirection.y)};
    room->tileDoor = door;
    room->roomLos = los;
    // The lists are moved, so `beds` and `tiles` must not be read after this.
    room->listTileBed = std::move(beds);
    room->listTile = std::move(tiles);
    return room;
}

}  // namespace

VessimMap* NightMapBuilder::build(const VessimMapAsset& map, MapKind kind) {
    // The map object is left where it is created, and the building and corridors are centred on
    // (0, 0), matching the centred grid. With a margin of 0.5 on each side, a 20 by 12 grid gets a
    // 21 by 13 building.
    engine::GameObject* go = engine::GameObject::create(kind == MapKind::Reaper ? "ReaperMap" : "VessimMap");
    const engine::Vector2 whole{static_cast<float>(map.width()), static_cast<float>(map.height())};
    drawn("Building", go, NightSprites::BUILDING, {0.f, 0.f}, {whole.x + 2 * BUILDING_MARGIN, whole.y + 2 * BUILDING_MARGIN},
          ORDER_BUILDING);
    drawn("Corridors", go, NightSprites::CORRIDOR, {0.f, 0.f}, whole, ORDER_CORRIDOR);
    buildWalls(map, go);

    std::vector<engine::Ref<Room>> rooms;
    engine::GameObject* roomsGo = engine::GameObject::create("Rooms", go);
    // Rooms keep the layout's order; the index names the room and picks its floor tint, so room 8
    // has the tint of room 0.
    for (size_t i = 0; i < map.listRoom.size(); ++i) rooms.emplace_back(buildRoom(map, map.listRoom[i], i, roomsGo));

    // Stays empty if the layout has no spawn point.
    engine::Ref<engine::Transform> spawn;
    if (map.playerSpawningPoint)
        spawn = drawn("PlayerSpawningPoint", go, NightSprites::SPAWN_POINT, map.cellPosition(*map.playerSpawningPoint),
                      {1.f, 1.f}, ORDER_MARK)
                    ->transform();
    std::vector<engine::Ref<engine::Transform>> spots;
    for (const MapCell cell : map.listHpRecoverySpot) {
        engine::GameObject* spot =
            drawn("HpRecoverySpot", go, NightSprites::RECOVERY_SPOT, map.cellPosition(cell), {1.f, 1.f}, ORDER_MARK);
        spot->setTag(GameConfig::TAG_RECOVER_SPOT);
        auto* trigger = spot->addComponent<engine::CircleCollider2D>();
        // The spot is drawn at scale 1, so the radius is in cells as it stands.
        trigger->setRadius(RECOVERY_SPOT_RADIUS);
        trigger->setIsTrigger(true);
        spots.emplace_back(spot->transform());
    }

    // Both kinds end in the same pointer, so the shared fields are filled in once below; only the
    // reaper map takes maxAiLevel.
    VessimMap* vessimMap = nullptr;
    if (kind == MapKind::Reaper) {
        auto* reaper = go->addComponent<ReaperMap>();
        reaper->maxAiLevel = map.maxAiLevel;
        vessimMap = reaper;
    } else {
        vessimMap = go->addComponent<VessimMap>();
    }
    vessimMap->mapSize = map.mapSize;
    vessimMap->playerSpawningPoint = spawn;
    vessimMap->listRoom = std::move(rooms);
    vessimMap->listHpRecoverySpot = std::move(spots);
    // Comes after the fields are set, mapSize among them, so that the limit is not worked out from
    // an unfilled map.
    vessimMap->applyCameraLimit();
    return vessimMap;
}
