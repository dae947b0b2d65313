#pragma once
// The kinds of item a room tile of the night can hold; the numbers are stored in records.
// Bed, Door, Turret and EnergyTower are the upgradable ones.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

enum class RoomItemType : int32_t {
    None = 0,
    Bed = 1,
    Door = 2,
    Turret = 3,
    EnergyTower = 4,
    RepairStation = 5,
    Compass = 6,
    Atm = 7,
    HolyWater = 8,
    Siren = 9,
    EBooster = 10,
    Refrig = 11,
    Crucifix = 12,
    Mirror = 13,
    SealingPot = 14,
    Trap = 15,
    OreCopper = 16,
    OreSilver = 17,
    OreGold = 18,
    OreDiamond = 19,
    Torch = 20,
};

template <>
struct EnumNames<RoomItemType> {
    using R = RoomItemType;
    static constexpr std::array<std::pair<R, std::string_view>, 21> table{{
        {R::None, "None"},
        {R::Bed, "Bed"},
        {R::Door, "Door"},
        {R::Turret, "Turret"},
        {R::EnergyTower, "EnergyTower"},
        {R::RepairStation, "RepairStation"},
        {R::Compass, "Compass"},
        {R::Atm, "Atm"},
        {R::HolyWater, "HolyWater"},
        {R::Siren, "Siren"},
        {R::EBooster, "EBooster"},
        {R::Refrig, "Refrig"},
        {R::Crucifix, "Crucifix"},
        {R::Mirror, "Mirror"},
        {R::SealingPot, "SealingPot"},
        {R::Trap, "Trap"},
        {R::OreCopper, "OreCopper"},
        {R::OreSilver, "OreSilver"},
        {R::OreGold, "OreGold"},
        {R::OreDiamond, "OreDiamond"},
        {R::Torch, "Torch"},
    }};
};
VESSIM_ENUM_JSON(RoomItemType)
