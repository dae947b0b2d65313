#include "App/HomeScene.h"

#include "App/ModeScenes.h"
#include "Game/Home/HomeLobby.h"
#include "Kestrum/UI/LoadingScene.h"
#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/SceneHelper.h"

namespace vessim {

namespace {

// The lobby shows and writes back what the stores loaded. Entered before the start-up ran (the
// program's `--scene Home`), it would show empty balances and save them on quit: such an entry goes
// through the loading scene, which loads every store and then comes back here.
void buildHome() {
    if (!InitScript::instance()) {
        engine::SceneManager::loadScene(LoadingScene::SCENE_NAME);
        return;
    }
    HomeLobby::build(buildSceneCanvas());
}

}  // namespace

void registerHomeScene() {
    HomeLobby::registerTemplates();
    // "Lobby" and "Tutorial" are other names of the home scene.
    for (const char* name : {SceneHelper::SCENE_HOME, SceneHelper::SCENE_LOBBY, SceneHelper::SCENE_TUTORIAL})
        engine::SceneManager::registerScene(name, buildHome);
}

}  // namespace vessim
