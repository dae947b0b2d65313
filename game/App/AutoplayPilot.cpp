/*
 * Loads the opening scene, times how long a window has been looked at and looks up an active
 * button.
 */
#include "App/AutoplayPilot.h"

#include <cstdio>

#include "App/AutoplayPointer.h"
#include "Kestrum/UI/LoadingScene.h"
#include "Popup/ReadyWindow.h"

namespace vessim {

bool loadLoadingScene() {
    if (engine::SceneManager::loadSceneNow(LoadingScene::SCENE_NAME)) return true;
    std::fprintf(stderr, "vessim: the loading scene is missing\n");
    return false;
}

bool WindowReading::readFor(const engine::GameObject* window, int frames) {
    if (window != reading_) {
        reading_ = window;
        frames_ = 0;
    }
    // The count is of calls, this one included: with `frames` at 3, the third call in a row
    // returns true.
    return ++frames_ >= frames;
}

engine::GameObject* readyButton(const ReadyWindow& window) {
    return PointerTapper::activeChild(window.gameObject(), ReadyWindow::PATH_BUTTON_READY);
}

}  // namespace vessim
