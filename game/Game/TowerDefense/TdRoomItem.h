#pragma once
// The base every building of a tower-defence room tile shares: the tile it stands on and its record.
#include <cstdint>
#include <string>

#include "Game/TowerDefense/TdRecords.h"
#include "engine/core/Core.h"

class TdRoomTile;

class TdRoomItem : public engine::Behaviour {
public:
    engine::Ref<TdRoomTile> roomTile;
    TdRoomItemAssetPtr itemAsset;
    bool isDisabling = false;  // a disabled building earns nothing

    virtual void showActionAnimation() {}
    virtual void onSpawn(TdRoomTile* tile, TdRoomItemAssetPtr asset);

    const char* typeName() const override { return "TdRoomItem"; }
};
