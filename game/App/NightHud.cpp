#include "App/NightHud.h"

namespace vessim {

void buildNightHud(VessimCitadelController* night, engine::GameObject* canvas) {
    (void)night;
    (void)canvas;
}

}  // namespace vessim
