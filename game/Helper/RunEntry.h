#pragma once
// What the next run starts with. The game entry (GameplayHelper::enterGame) writes it before the
// mode's scene loads and the mode's controller reads it, so that the store that enters a game never
// includes a mode controller. One value per process, as the controllers read it at their start.
#include <cstdint>
#include <vector>

// The night's variants: the survival ladder, the endless night, the seasonal night and the reaper night.
enum class PlayMode : int32_t { Suvival = 1, Endless = 2, Christmas = 3, Reaper = 4 };

struct RunEntry {
    // Zero-based index of the day stage to play.
    static inline int32_t dayStageIndex = 0;
    static inline PlayMode nightPlayMode = PlayMode::Suvival;
    // The night map id: stage index + 1.
    static inline int32_t nightMapId = 1;
    // Hero id of the user's survivor (0: no entry point chose one).
    static inline int32_t nightMainPlayerId = 0;
    // Hero ids of the computer-driven survivors (repeats possible).
    static inline std::vector<int32_t> nightBotPlayerIds;
    // The tower-defence level to play, counted from 1.
    static inline int32_t tdLevel = 1;
};
