#include "App/HomeScene.h"

#include "App/ModeScenes.h"
#include "Game/Home/HomeLobby.h"
#include "Kestrum/Utility/SceneHelper.h"

namespace vessim {

void registerHomeScene() {
    HomeLobby::registerTemplates();
    // "Lobby" and "Tutorial" are other names of the home scene.
    for (const char* name : {SceneHelper::SCENE_HOME, SceneHelper::SCENE_LOBBY, SceneHelper::SCENE_TUTORIAL})
        engine::SceneManager::registerScene(name, [] { HomeLobby::build(buildSceneCanvas()); });
    registerHomeAutoplay();
}

}  // namespace vessim
