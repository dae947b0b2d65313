/*
 * Spawns a bed item and takes over the tile's player, if any.
 */
#include "Game/RoomBed.h"

#include "Game/Player.h"
#include "Game/RoomTile.h"

void RoomBed::onSpawn(RoomTile* tile, RoomItemAssetPtr asset) {
    RoomItem::onSpawn(tile, std::move(asset));
    player = tile ? tile->player : engine::Ref<Player>();
}
