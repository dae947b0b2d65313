#include "App/ModeScenes.h"
#include "Kestrum/Utility/SceneHelper.h"

namespace vessim {

void registerSurvivorScene() { registerPlaceholderScene(SceneHelper::SCENE_SURVIVOR, {"musicSurvivor"}); }

}  // namespace vessim
