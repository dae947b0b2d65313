#pragma once
// The home scene's lobby, built from shapes: the top bar (level, name, counters) with the page's
// HUD line, the row of five pages, the page bar, the play page's stage lists, info panel and start
// button, the challenge cards, and the scene components of the meta features.
#include "engine/core/Core.h"

namespace HomeLobby {

inline constexpr int32_t STAGE_COUNT = 27;
inline constexpr const char* MUSIC_BATTLE = "musicHomeWorld";
inline constexpr const char* MUSIC_TALENT = "musicHome";

// The hero preview templates and the lobby's windows; once per process.
void registerTemplates();
// The lobby into `canvas` (the scene's own canvas), and the meta components beside it.
void build(engine::GameObject* canvas);

}  // namespace HomeLobby
