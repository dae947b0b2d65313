#pragma once
// The six pieces of gear a hero wears; None fits any piece.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

enum class GearType : int32_t {
    None = 0,
    Hood = 1,
    Robe = 2,
    Boot = 3,
    Staff = 4,
    Ring = 5,
    Necklace = 6,
};

template <>
struct EnumNames<GearType> {
    static constexpr std::array<std::pair<GearType, std::string_view>, 7> table{{
        {GearType::None, "None"},
        {GearType::Hood, "Hood"},
        {GearType::Robe, "Robe"},
        {GearType::Boot, "Boot"},
        {GearType::Staff, "Staff"},
        {GearType::Ring, "Ring"},
        {GearType::Necklace, "Necklace"},
    }};
};
VESSIM_ENUM_JSON(GearType)
