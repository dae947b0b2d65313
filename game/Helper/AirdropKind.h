#pragma once
// What an airdrop crate offers; the crate, its window and the main players that drop it share it.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

enum class AirdropKind : int32_t { IngameGold = 0, IngameEnergy = 1, Turret = 2, Diamond = 3 };

template <>
struct EnumNames<AirdropKind> {
    static constexpr std::array<std::pair<AirdropKind, std::string_view>, 4> table{{
        {AirdropKind::IngameGold, "IngameGold"},
        {AirdropKind::IngameEnergy, "IngameEnergy"},
        {AirdropKind::Turret, "Turret"},
        {AirdropKind::Diamond, "Diamond"},
    }};
};
VESSIM_ENUM_JSON(AirdropKind)
