/*
 * Binds an item to its tile and record, reparenting it only when it hangs elsewhere, then resets
 * its local placement.
 */
#include "Game/Night/RoomItem.h"

#include "Game/Night/RoomTile.h"

void RoomItem::onSpawn(RoomTile* tile, RoomItemAssetPtr asset) {
    roomTile = tile;
    itemAsset = std::move(asset);
    engine::Transform* t = transform();
    if (tile && t->parent() != tile->transform()) t->setParent(tile->transform(), false);
    t->setLocalPosition({0.f, 0.f, 0.f});
    t->setLocalScale({1.f, 1.f, 1.f});
}
