#pragma once
// The phase of a night: waiting until the controller has set the run up, playing, and ended
// (time-up, a reaper outcome, or every monster dead). A night never returns to playing.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

enum class GameStateVessim : int32_t { Waiting = 0, Playing = 1, Ended = 2 };

template <>
struct EnumNames<GameStateVessim> {
    static constexpr std::array<std::pair<GameStateVessim, std::string_view>, 3> table{{
        {GameStateVessim::Waiting, "Waiting"},
        {GameStateVessim::Playing, "Playing"},
        {GameStateVessim::Ended, "Ended"},
    }};
};
VESSIM_ENUM_JSON(GameStateVessim)
