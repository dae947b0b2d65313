/*
 * Turns a map record into a tree of scene objects and fits the main camera to it. Under one root,
 * build lays the ground, the room with its walls and tiles, and the monster portals, filling the
 * component lists as it goes. The camera comes last, because its frame is computed from the
 * positions of the finished tiles and the door.
 */
#include "Game/TowerDefense/TdMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Game/Shared/FieldFrame.h"

#include "Game/TowerDefense/TdDraw.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Kestrum/Utility/CameraAreaLimiter.h"
#include "engine/render/Camera.h"

// Half the map size less a fixed margin per axis: a 10 by 20 map gives 2 and 4. The absolute value
// keeps the limit from going negative on small maps, so a width of 4 gives 1.
engine::Vector2 TdMap::cameraLimit(int32_t width, int32_t height) {
    return {std::fabs(static_cast<float>(width) * 0.5f - 3.f), std::fabs(static_cast<float>(height) * 0.5f - 6.f)};
}

namespace {

// A tile's picture is 1.3 units square; the frame keeps a little ground between it and a widget.
constexpr float kTileReach = 0.65f + 0.25f;

// The camera's frame holds every tile of the room, and rests over the door where the HUD lets it.
void frameRoom(engine::Camera& camera, const TdRoom& room) {
    // With no tiles, top and bottom would keep their extreme starting values and reach the frame
    // as its field.
    if (room.listTile.empty()) return;
    auto* frame = camera.gameObject()->getOrAddComponent<FieldFrame>();
    frame->holdsPosition = false;  // the player drags the map; the run's intro hands it over at rest
    frame->baseSize = camera.orthographicSize();
    float top = -std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::max();
    for (const engine::Ref<TdRoomTile>& tile : room.listTile) {
        if (!tile) continue;
        const float y = tile->transform()->position().y;
        // Tile centres at y -2 and 3 give a field from -2.9 to 3.9.
        top = std::max(top, y + kTileReach);
        bottom = std::min(bottom, y - kTileReach);
    }
    frame->fieldTop = top;
    frame->fieldBottom = bottom;
    if (room.tileDoor) frame->centreY = room.tileDoor->transform()->position().y;
}

}  // namespace

TdMap* TdMap::build(const TdMapAsset& record) {
    engine::GameObject* root = engine::GameObject::create("TdMap");
    auto* map = root->addComponent<TdMap>();
    map->asset = record;
    const auto w = static_cast<float>(record.width), h = static_cast<float>(record.height);
    TdDraw::box(root, "Ground", "td/ground", {w, h}, TdDraw::ORDER_FLOOR);

    engine::GameObject* roomGo = engine::GameObject::create("Room", root);
    for (size_t i = 0; i < record.room.listWall.size(); ++i) {
        const TdWall& wall = record.room.listWall[i];
        // One above the room order: walls cover the ground and the portal marks but stay under the
        // tiles.
        TdDraw::box(roomGo, "Wall" + std::to_string(i), "td/wall", {wall.size.x, wall.size.y}, TdDraw::ORDER_ROOM + 1,
                    {wall.center.x, wall.center.y});
    }
    auto* room = roomGo->addComponent<TdRoom>();
    for (size_t i = 0; i < record.room.listTile.size(); ++i) {
        const TdPoint& spot = record.room.listTile[i];
        engine::GameObject* tileGo = engine::GameObject::create("Tile" + std::to_string(i), roomGo);
        tileGo->transform()->setPosition(spot.position());
        TdDraw::box(tileGo, "Slot", "td/tile", {1.3f, 1.3f}, TdDraw::ORDER_TILE);
        auto* tile = tileGo->addComponent<TdRoomTile>();
        room->listTile.emplace_back(tile);
        // The record names the door and the bed by their index in the tile list; an index that
        // matches no tile leaves that reference unset here.
        if (static_cast<int32_t>(i) == record.room.tileDoor) room->tileDoor = tile;
        if (static_cast<int32_t>(i) == record.room.tileBed) room->tileBed = tile;
    }
    map->room = room;

    for (size_t i = 0; i < record.listMonsterPortal.size(); ++i) {
        engine::GameObject* portal = engine::GameObject::create("Portal" + std::to_string(i), root);
        portal->transform()->setPosition(record.listMonsterPortal[i].position());
        TdDraw::box(portal, "Mark", "td/portalMark", {1.2f, 1.2f}, TdDraw::ORDER_ROOM);
        map->listMonsterPortal.emplace_back(portal->transform());
    }

    // Without a main camera the map is still built and returned, only with no limit or frame
    // applied.
    if (engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector2 limit = cameraLimit(record.width, record.height);
        camera->gameObject()->getOrAddComponent<CameraAreaLimiter>()->setLimit(limit.x, limit.y);
        frameRoom(*camera, *room);
    }
    return map;
}
