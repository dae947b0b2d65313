#pragma once
// An item standing on a room tile: a bed, a door, a turret, an ore, a ward. The tile builds it
// from the template of its kind and level and hands it the tile and the level's record.
#include "Records/RoomItemAsset.h"
#include "engine/core/Core.h"

class RoomTile;

class RoomItem : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "RoomItem";

    engine::Ref<RoomTile> roomTile;
    RoomItemAssetPtr itemAsset;

    // The item's action (a ward going off, say); nothing for a plain item.
    virtual void showActionAnimation() {}
    // Keeps the tile and the record, and sits the item on its tile at scale one.
    virtual void onSpawn(RoomTile* tile, RoomItemAssetPtr asset);

    const char* typeName() const override { return TYPE_NAME; }
};
