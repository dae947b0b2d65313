#pragma once
// Scenes by name. A scene is a builder function that creates the scene's objects and sets their
// authored fields; builders are registered once per process. Loading replaces the active scene at
// the end of the frame: its objects get onDisable and onDestroy, objects kept with
// dontDestroyOnLoad stay, then the new scene is built and its objects start before the next update.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Signal.h"

namespace engine {

using SceneBuilder = std::function<void()>;

class SceneManager {
public:
    static void registerScene(const std::string& name, SceneBuilder builder);
    static bool hasScene(const std::string& name);
    // Loads at the end of this frame; an unknown name is logged once and changes nothing.
    static bool loadScene(const std::string& name);
    // Loads on a later frame (the next one's end); none for an unknown name.
    static std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
    // Builds the scene now (start-up of the program and tests); a load still waiting is dropped,
    // and a waiting background load finishes as superseded.
    static bool loadSceneNow(const std::string& name);
    static const std::string& activeSceneName();
    static int activeSceneHandle();
    // After a scene was built, with its name.
    static Signal<const std::string&>& sceneLoaded();

    // Engine-internal.
    static void applyPendingLoad();
    static void reset();

private:
    static void finishSuperseded();
};

}  // namespace engine
