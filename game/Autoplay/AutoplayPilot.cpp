/*
 * Holds the pilot helpers that need the full window and scene types: tapping a window's child,
 * finding the ready button and loading the first scene.
 */
#include "Autoplay/AutoplayPilot.h"

#include <cstdio>

#include "Kestrum/UI/LoadingScene.h"
#include "Game/Night/Windows/ReadyWindow.h"

namespace vessim {

// A child that is not showing is skipped silently, without telling the caller.
void AutoplayPilot::tapChild(engine::Component* window, std::string_view path) {
    if (engine::GameObject* go = PointerTapper::activeChild(window->gameObject(), path)) pointer.tap(go);
}

engine::GameObject* AutoplayPilot::readyButton(const ReadyWindow& window) {
    return PointerTapper::activeChild(window.gameObject(), ReadyWindow::PATH_BUTTON_READY);
}

bool loadLoadingScene() {
    if (engine::SceneManager::loadSceneNow(LoadingScene::SCENE_NAME)) return true;
    std::fprintf(stderr, "vessim: the loading scene is missing\n");
    return false;
}

}  // namespace vessim
