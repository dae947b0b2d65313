#pragma once
// The kinds of item a room tile of the night can hold; the numbers are stored in records.
// Bed, Door, Turret and EnergyTower are the upgradable ones.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

// The kinds the tower-defence room shares with the night's, under the same numbers and names: both
// RoomItemType and TdRoomItemType start with these. Each list gives KIND(name, number) per kind,
// so an enum and its name table are written from one list.
#define VESSIM_SHARED_ROOM_ITEM_KINDS(KIND) \
    KIND(None, 0)                           \
    KIND(Bed, 1)                            \
    KIND(Door, 2)                           \
    KIND(Turret, 3)                         \
    KIND(EnergyTower, 4)                    \
    KIND(RepairStation, 5)                  \
    KIND(Compass, 6)                        \
    KIND(Atm, 7)                            \
    KIND(HolyWater, 8)
// An enum's value and its name table's entry (the table names its enum `Kind`).
#define VESSIM_ROOM_ITEM_VALUE(name, number) name = number,
#define VESSIM_ROOM_ITEM_NAME(name, number) {Kind::name, #name},

// The night's kinds after the shared ones.
#define VESSIM_NIGHT_ROOM_ITEM_KINDS(KIND) \
    KIND(Siren, 9)                         \
    KIND(EBooster, 10)                     \
    KIND(Refrig, 11)                       \
    KIND(Crucifix, 12)                     \
    KIND(Mirror, 13)                       \
    KIND(SealingPot, 14)                   \
    KIND(Trap, 15)                         \
    KIND(OreCopper, 16)                    \
    KIND(OreSilver, 17)                    \
    KIND(OreGold, 18)                      \
    KIND(OreDiamond, 19)                   \
    KIND(Torch, 20)

enum class RoomItemType : int32_t {
    VESSIM_SHARED_ROOM_ITEM_KINDS(VESSIM_ROOM_ITEM_VALUE)
    VESSIM_NIGHT_ROOM_ITEM_KINDS(VESSIM_ROOM_ITEM_VALUE)
};

template <>
struct EnumNames<RoomItemType> {
    using Kind = RoomItemType;
    static constexpr std::array<std::pair<Kind, std::string_view>, 21> table{{
        VESSIM_SHARED_ROOM_ITEM_KINDS(VESSIM_ROOM_ITEM_NAME)
        VESSIM_NIGHT_ROOM_ITEM_KINDS(VESSIM_ROOM_ITEM_NAME)
    }};
};
VESSIM_ENUM_JSON(RoomItemType)
