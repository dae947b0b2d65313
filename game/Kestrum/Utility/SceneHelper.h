#pragma once
// Moving between the game's scenes: their names, loading one at once or in the background, and the
// faded transition of every mode entry and return home. The transition covers the screen with the
// global canvas's transition group, switches the scene while covered, stays, and uncovers the new
// scene; it runs on the start-up root, so it outlives the scene it replaces.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"

class SceneHelper {
public:
    static constexpr const char* SCENE_HOME = "Home";
    static constexpr const char* SCENE_GAME_NIGHT = "GameNight";
    static constexpr const char* SCENE_GAME_DAY = "GameDay";
    static constexpr const char* SCENE_TUTORIAL = "Tutorial";
    static constexpr const char* SCENE_LOBBY = "Lobby";
    static constexpr const char* SCENE_SURVIVOR = "Survivor";
    static constexpr const char* SCENE_TOWER_DEFENSE = "TowerDefense";

    // Asked before every mode entry: true refuses it (the refuser says why). The store layer installs
    // it, since what decides (the game's data) lives above this floor; without one nothing is refused.
    using EntryGate = std::function<bool(std::string_view sceneName)>;
    static void setEntryGate(EntryGate gate);

    // What covers the screen while a scene switches: the global canvas hands in its transition group
    // when it is built (it stands above this floor). Without one a transition still runs, uncovered.
    static void setTransitionCover(engine::CanvasGroup* cover) { transitionCover_ = cover; }

    static void loadScene(const std::string& sceneName);
    static std::shared_ptr<engine::AsyncOperation> loadSceneAsync(const std::string& sceneName);

    // Starts the transition and returns at once. onSwitch (may be empty) runs just before the
    // switch, while the old scene is still there and fully covered.
    static void performSceneTransition(const std::string& scene, float fadeInDuration, float stayDuration,
                                       float fadeOutDuration, std::function<void()> onSwitch = {});

private:
    static inline engine::Ref<engine::CanvasGroup> transitionCover_;

    static engine::Routine sceneTransition(std::string scene, float fadeInDuration, float stayDuration,
                                           float fadeOutDuration, std::function<void()> onSwitch);
};
