// The HUD pieces of the endless night.
#include "App/NightHud.h"

namespace vessim {

void buildEndlessHud(engine::GameObject* hud) { (void)hud; }

}  // namespace vessim
