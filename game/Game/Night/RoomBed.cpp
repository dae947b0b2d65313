/*
 * Takes the sleeper from the tile as a bed spawns; without a tile the bed starts empty.
 */
#include "Game/Night/RoomBed.h"

#include "Game/Night/Player.h"
#include "Game/Night/RoomTile.h"

void RoomBed::onSpawn(RoomTile* tile, RoomItemAssetPtr asset) {
    RoomItem::onSpawn(tile, std::move(asset));
    player = tile ? tile->player : engine::Ref<Player>();
}
