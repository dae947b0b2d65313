#pragma once
// A bed: the survivor lying on it earns its gold every income tick.
#include "Game/Night/RoomItem.h"

class Player;

class RoomBed : public RoomItem {
public:
    static constexpr const char* TYPE_NAME = "RoomBed";

    // The survivor lying on it; none while nobody does.
    engine::Ref<Player> player;

    // A bed built or upgraded under a sleeper keeps that sleeper.
    void onSpawn(RoomTile* tile, RoomItemAssetPtr asset) override;

    const char* typeName() const override { return TYPE_NAME; }
};
