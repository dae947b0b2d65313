#pragma once
// The grade of a gem, from the most common to the rarest; None means no grade is fixed.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

enum class GemGrade : int32_t {
    None = 0,
    Common = 1,
    Refined = 2,
    Rare = 3,
    Epic = 4,
    Legendary = 5,
    Nonpareil = 6,
    Mythic = 7,
};

template <>
struct EnumNames<GemGrade> {
    static constexpr std::array<std::pair<GemGrade, std::string_view>, 8> table{{
        {GemGrade::None, "None"},
        {GemGrade::Common, "Common"},
        {GemGrade::Refined, "Refined"},
        {GemGrade::Rare, "Rare"},
        {GemGrade::Epic, "Epic"},
        {GemGrade::Legendary, "Legendary"},
        {GemGrade::Nonpareil, "Nonpareil"},
        {GemGrade::Mythic, "Mythic"},
    }};
};
VESSIM_ENUM_JSON(GemGrade)
