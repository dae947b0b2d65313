// The HUD pieces of the reaper night.
#include "App/NightHud.h"

namespace vessim {

void buildReaperHud(engine::GameObject* hud) { (void)hud; }

}  // namespace vessim
