#pragma once
// The night's HUD: everything on the night's canvas that is not a window (timers, counters, prop
// buttons, the survivor list, the endless door bar). Built once per night scene.
#include "engine/core/Core.h"

class VessimCitadelController;

namespace vessim {

void buildNightHud(VessimCitadelController* night, engine::GameObject* canvas);

// The variants' own pieces, added to the HUD by buildNightHud (each shows only in its variant):
// the endless timer and its warning (NightHudEndless.cpp), the reaper's level bar, skill buttons and
// monster list (NightHudReaper.cpp).
void buildEndlessHud(engine::GameObject* hud);
void buildReaperHud(engine::GameObject* hud);

}  // namespace vessim
