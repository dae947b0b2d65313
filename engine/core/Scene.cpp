/*
 * Keeps the registered scene builders and swaps the active scene for another. Load requests only
 * record a name or an operation; applyPendingLoad later carries out the one that is waiting, while
 * loadSceneNow builds at once. A new request replaces the waiting one, and a replaced operation is
 * held until the next build has run. All of this shares the state in g.
 */
#include "engine/core/Scene.h"
#include "engine/core/AsyncOperation.h"

#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::map<std::string, SceneBuilder>& builders() {
    static std::map<std::string, SceneBuilder> b;
    return b;
}
struct LoadState {
    std::string active;
    int nextHandle = 2;
    std::string pending;
    std::shared_ptr<AsyncOperation> pendingAsync;
    std::vector<std::shared_ptr<AsyncOperation>> superseded;  // finished with the load that replaced them
};
LoadState g;

void supersedePendingAsync() {
    if (g.pendingAsync) g.superseded.push_back(std::move(g.pendingAsync));
    g.pendingAsync.reset();
}

bool known(const std::string& name) {
    if (builders().count(name)) return true;
    // Once, and always shown: a scene missing by name is a fault the player's run cannot hide.
    Log::notice("unknown scene '" + name + "'");
    return false;
}

void build(const std::string& name) {
    // Must run before the handle changes, since destroyAll takes its roots from the active scene;
    // objects marked persistent have scene 0 and are passed over.
    World::destroyAll();
    World::setActiveScene(g.nextHandle++);
    g.active = name;
    {
        Engine::BuildScope scope;
        Engine::guarded("scene builder", name, builders()[name]);
    }
    SceneManager::sceneLoaded().emit(name);
}
}  // namespace

void SceneManager::registerScene(const std::string& name, SceneBuilder builder) {
    builders()[name] = std::move(builder);
}

bool SceneManager::hasScene(const std::string& name) { return builders().count(name) > 0; }

bool SceneManager::loadScene(const std::string& name) {
    if (!known(name)) return false;
    g.pending = name;
    supersedePendingAsync();
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
    if (!known(name)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    // Asked for in frame 10, it is ready in frame 11, so an applyPendingLoad still to come in
    // frame 10 leaves it alone.
    op->readyFrame_ = Time::frameCount() + 1;
    supersedePendingAsync();
    g.pendingAsync = op;
    g.pending.clear();
    return op;
}

bool SceneManager::loadSceneNow(const std::string& name) {
    if (!known(name)) return false;
    // Whatever was waiting to load is replaced by this one, as a later loadScene would replace it.
    g.pending.clear();
    supersedePendingAsync();
    build(name);
    finishSuperseded();
    return true;
}

const std::string& SceneManager::activeSceneName() { return g.active; }
int SceneManager::activeSceneHandle() { return World::activeScene(); }

Signal<const std::string&>& SceneManager::sceneLoaded() {
    static Signal<const std::string&> s;
    return s;
}

void SceneManager::applyPendingLoad() {
    if (!g.pending.empty()) {
        // Taken out of g before building, so a loadScene called by the builder stays waiting for
        // the next call instead of being wiped.
        const std::string name = std::move(g.pending);
        g.pending.clear();
        build(name);
        finishSuperseded();
        return;
    }
    if (g.pendingAsync && Time::frameCount() >= g.pendingAsync->readyFrame_) {
        auto op = std::move(g.pendingAsync);
        g.pendingAsync.reset();
        build(op->scene_);
        finishSuperseded();
        op->finish(false);
    }
}

void SceneManager::finishSuperseded() {
    // Moved out first, so an operation superseded while these finish joins a fresh list and waits
    // for the next build.
    auto ops = std::move(g.superseded);
    g.superseded.clear();
    for (auto& op : ops) op->finish(true);
}

void SceneManager::reset() { g = LoadState{}; }

}  // namespace engine
