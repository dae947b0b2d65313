#pragma once
// The night controller. For now: the run parameters that the game entry sets before the night
// scene loads and that the controller reads when its scene starts.
#include <cstdint>
#include <vector>

#include "Helper/EnumNames.h"
#include "engine/core/Core.h"

enum class PlayMode : int32_t { Suvival = 1, Endless = 2, Christmas = 3, Reaper = 4 };

class VessimCitadelController : public engine::Behaviour {
public:
    static inline PlayMode playMode = PlayMode::Suvival;
    // The night map id: stage index + 1.
    static inline int32_t gameplayMapId = 1;
    // Hero id of the user's survivor.
    static inline int32_t mainPlayerId = 0;
    // Hero ids of the computer-driven survivors (repeats possible).
    static inline std::vector<int32_t> listBotPlayerId;

    const char* typeName() const override { return "VessimCitadelController"; }
};

template <>
struct EnumNames<PlayMode> {
    static constexpr std::array<std::pair<PlayMode, std::string_view>, 4> table{{
        {PlayMode::Suvival, "Suvival"},
        {PlayMode::Endless, "Endless"},
        {PlayMode::Christmas, "Christmas"},
        {PlayMode::Reaper, "Reaper"},
    }};
};
VESSIM_ENUM_JSON(PlayMode)
