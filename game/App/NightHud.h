#pragma once
// The night's HUD: everything on the night's canvas that is not a window (timers, counters, prop
// buttons, the survivor list, the endless door bar). Built once per night scene.
#include "engine/core/Core.h"

class VessimCitadelController;

namespace vessim {

void buildNightHud(VessimCitadelController* night, engine::GameObject* canvas);

}  // namespace vessim
