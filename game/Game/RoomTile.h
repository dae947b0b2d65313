#pragma once
// One tile of a room: it holds at most one item of one kind at one level. Survivors build, upgrade
// and remove items on it; monsters shock it, lock it in vines or steal its item; its two stickers
// tell the user where something can be built and which item can be upgraded.
#include <cstdint>

#include "Game/RoomItemAsset.h"
#include "Game/RoomItemType.h"
#include "engine/core/Core.h"

class Player;
class Room;
class RoomItem;

class RoomTile : public engine::Behaviour {
public:
    RoomItemType itemType = RoomItemType::None;
    int32_t level = 0;
    engine::Ref<RoomItem> item;
    engine::Ref<Room> room;
    // The survivor who owns the item; none for the door and for beds nobody lies on.
    engine::Ref<Player> player;
    RoomItemAssetPtr nextItemAsset;

    bool isEmpty() const { return itemType == RoomItemType::None; }
    void setRoom(Room* value);
    void onGrabbedByPlayer(Player* value);

    const char* typeName() const override { return "RoomTile"; }
};
