#pragma once
// The kinds of item a room tile of the tower-defence mode can hold; the numbers are stored in records.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

enum class TdRoomItemType : int32_t {
    None = 0,
    Bed = 1,
    Door = 2,
    Turret = 3,
    EnergyTower = 4,
    RepairStation = 5,
    Compass = 6,
    Atm = 7,
    HolyWater = 8,
    EBooster = 9,
    Refrig = 10,
    OreCopper = 11,
    OreSilver = 12,
    OreGold = 13,
    OreDiamond = 14,
};

template <>
struct EnumNames<TdRoomItemType> {
    using T = TdRoomItemType;
    static constexpr std::array<std::pair<T, std::string_view>, 15> table{{
        {T::None, "None"},
        {T::Bed, "Bed"},
        {T::Door, "Door"},
        {T::Turret, "Turret"},
        {T::EnergyTower, "EnergyTower"},
        {T::RepairStation, "RepairStation"},
        {T::Compass, "Compass"},
        {T::Atm, "Atm"},
        {T::HolyWater, "HolyWater"},
        {T::EBooster, "EBooster"},
        {T::Refrig, "Refrig"},
        {T::OreCopper, "OreCopper"},
        {T::OreSilver, "OreSilver"},
        {T::OreGold, "OreGold"},
        {T::OreDiamond, "OreDiamond"},
    }};
};
VESSIM_ENUM_JSON(TdRoomItemType)
