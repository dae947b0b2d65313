#pragma once
// The two stage ladders of the home screen: the day mode and the night mode.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

enum class GameMode : int32_t {
    None = 0,
    Day = 1,
    Night = 2,
};

template <>
struct EnumNames<GameMode> {
    static constexpr std::array<std::pair<GameMode, std::string_view>, 3> table{{
        {GameMode::None, "None"},
        {GameMode::Day, "Day"},
        {GameMode::Night, "Night"},
    }};
};
VESSIM_ENUM_JSON(GameMode)
