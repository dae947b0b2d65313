/*
 * Switches scenes, either directly or behind a fade. Each public way in first asks the installed
 * entry gate, and a refusal leaves the current scene as it is. A faded switch runs as a coroutine
 * on the start-up root: cover, switch action, load, stay, uncover.
 */
#include "Kestrum/Utility/SceneHelper.h"

#include <algorithm>
#include <utility>

#include "Kestrum/Utility/InitScript.h"
#include "engine/ui/CanvasGroup.h"

namespace {

SceneHelper::EntryGate& entryGate() {
    static SceneHelper::EntryGate gate;  // built on first use: installed from another file's static start
    return gate;
}

// The home is never refused (it is where a refusal is shown); every mode entry asks the gate.
bool refusedForDamagedData(const std::string& sceneName) {
    if (sceneName == SceneHelper::SCENE_HOME || sceneName == SceneHelper::SCENE_LOBBY || sceneName == SceneHelper::SCENE_TUTORIAL)
        return false;
    const SceneHelper::EntryGate& gate = entryGate();
    return gate && gate(sceneName);
}

}  // namespace

void SceneHelper::setEntryGate(EntryGate gate) { entryGate() = std::move(gate); }

void SceneHelper::loadScene(const std::string& sceneName) {
    if (refusedForDamagedData(sceneName)) return;
    engine::SceneManager::loadScene(sceneName);
}

std::shared_ptr<engine::AsyncOperation> SceneHelper::loadSceneAsync(const std::string& sceneName) {
    // A refused load gives a null operation, so callers must check before waiting on it.
    if (refusedForDamagedData(sceneName)) return nullptr;
    return engine::SceneManager::loadSceneAsync(sceneName);
}

void SceneHelper::performSceneTransition(const std::string& scene, float fadeInDuration, float stayDuration,
                                         float fadeOutDuration, std::function<void()> onSwitch) {
    // Asked before the cover goes up, so a refused entry shows no fade and never runs onSwitch.
    if (refusedForDamagedData(scene)) return;
    InitScript* root = InitScript::instance().get();
    if (!root) {
        // Without the start-up root there is nothing to carry the fade across the load.
        engine::Log::error("scene transition to " + scene + " without the start-up root: loading it at once");
        if (onSwitch) engine::Engine::guarded("scene transition switch", scene, onSwitch);
        loadScene(scene);
        return;
    }
    root->startRoutine(sceneTransition(scene, fadeInDuration, stayDuration, fadeOutDuration, std::move(onSwitch)));
}

namespace {

void setAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    if (group) group->setAlpha(std::clamp(alpha, 0.f, 1.f));
}

}  // namespace

engine::Routine SceneHelper::sceneTransition(std::string scene, float fadeInDuration, float stayDuration,
                                             float fadeOutDuration, std::function<void()> onSwitch) {
    // The cover is read once, so a later setTransitionCover does not affect a transition already
    // under way.
    const engine::Ref<engine::CanvasGroup> group = transitionCover_;
    if (!group) engine::Log::warning("scene transition to " + scene + " without a transition group: nothing covers it");

    if (group) {
        group->setAlpha(0.f);
        // Later siblings draw on top, so the cover hides the rest of its parent's children.
        group->transform()->setAsLastSibling();
        group->gameObject()->setActive(true);
    }

    float timer = 0.f;
    // A zero duration skips the loop and with it the division. With 0.5 and frames of 0.2 the
    // alpha goes 0.4, 0.8, then 1.2, which setAlpha clamps to 1.
    while (timer < fadeInDuration) {
        timer += engine::Time::deltaTime();
        setAlpha(group, timer / fadeInDuration);
        co_await engine::nextFrame();
    }

    // Needed when the loop was skipped: alpha would still be 0 during the switch.
    setAlpha(group, 1.f);
    // A failing switch action must not leave the screen covered.
    if (onSwitch) engine::Engine::guarded("scene transition switch", scene, onSwitch);
    // This asks the gate a second time, after onSwitch has run.
    loadScene(scene);
    co_await engine::seconds(stayDuration);

    timer = fadeOutDuration;
    // The same ramp backwards: 0.5 with frames of 0.2 gives 0.6, 0.2, then a negative value
    // clamped to 0.
    while (timer > 0.f) {
        timer -= engine::Time::deltaTime();
        setAlpha(group, timer / fadeOutDuration);
        co_await engine::nextFrame();
    }

    if (group) group->gameObject()->setActive(false);
}
