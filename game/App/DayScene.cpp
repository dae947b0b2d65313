#include "App/ModeScenes.h"
#include "Kestrum/Utility/SceneHelper.h"

namespace vessim {

void registerDayScene() { registerPlaceholderScene(SceneHelper::SCENE_GAME_DAY, {"musicDay"}); }

}  // namespace vessim
