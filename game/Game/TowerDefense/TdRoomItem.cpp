/*
 * Ties a spawned building to its tile and record and places it at its parent's origin, unscaled.
 */
#include "Game/TowerDefense/TdRoomItem.h"

#include <utility>

#include "Game/TowerDefense/TdRoomTile.h"

void TdRoomItem::onSpawn(TdRoomTile* tile, TdRoomItemAssetPtr asset) {
    roomTile = tile;
    itemAsset = std::move(asset);
    transform()->setLocalPosition({0, 0, 0});
    transform()->setLocalScale({1, 1, 1});
}
