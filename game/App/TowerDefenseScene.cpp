#include "App/ModeScenes.h"
#include "Kestrum/Utility/SceneHelper.h"

namespace vessim {

void registerTowerDefenseScene() { registerPlaceholderScene(SceneHelper::SCENE_TOWER_DEFENSE, {"musicTowerDefense"}); }

}  // namespace vessim
