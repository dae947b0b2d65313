#pragma once
// The kinds of item a room tile of the tower-defence mode can hold; the numbers are stored in records.
// The first nine are the night's (Records/RoomItemType.h), under the same numbers and names.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"
#include "Records/RoomItemType.h"

// The tower defence's kinds after the shared ones.
#define VESSIM_TD_ROOM_ITEM_KINDS(KIND) \
    KIND(EBooster, 9)                   \
    KIND(Refrig, 10)                    \
    KIND(OreCopper, 11)                 \
    KIND(OreSilver, 12)                 \
    KIND(OreGold, 13)                   \
    KIND(OreDiamond, 14)

enum class TdRoomItemType : int32_t {
    VESSIM_SHARED_ROOM_ITEM_KINDS(VESSIM_ROOM_ITEM_VALUE)
    VESSIM_TD_ROOM_ITEM_KINDS(VESSIM_ROOM_ITEM_VALUE)
};

template <>
struct EnumNames<TdRoomItemType> {
    using Kind = TdRoomItemType;
    static constexpr std::array<std::pair<Kind, std::string_view>, 15> table{{
        VESSIM_SHARED_ROOM_ITEM_KINDS(VESSIM_ROOM_ITEM_NAME)
        VESSIM_TD_ROOM_ITEM_KINDS(VESSIM_ROOM_ITEM_NAME)
    }};
};
VESSIM_ENUM_JSON(TdRoomItemType)
