#pragma once
// What a monster can do to a room tile for a while: shock it or lock it in vines. Either one stops
// the tile's item from working.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

enum class TileEffectType : int32_t { None = 0, Shock = 1, VineLocking = 2 };

template <>
struct EnumNames<TileEffectType> {
    static constexpr std::array<std::pair<TileEffectType, std::string_view>, 3> table{{
        {TileEffectType::None, "None"},
        {TileEffectType::Shock, "Shock"},
        {TileEffectType::VineLocking, "VineLocking"},
    }};
};
VESSIM_ENUM_JSON(TileEffectType)
