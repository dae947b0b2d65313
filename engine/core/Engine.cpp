#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// =============================================================================================
// State of one boot

namespace {

struct TimeState {
    float delta = 0, unscaledDelta = 0, fixedDelta = 0.02f, scale = 1;
    double time = 0, unscaledTime = 0, fixedAccumulator = 0;
    int64_t frame = 0;
    bool inFixed = false;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

struct System {
    Engine::SystemId id;
    int order;
    std::function<void()> fn;
};

struct WorldState {
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Behaviour*> behaviours;  // creation order; null slots are compacted away
    size_t nullBehaviours = 0;
    std::vector<Ref<Behaviour>> startQueue;
    std::vector<Ref<Component>> buildPending;
    int buildDepth = 0;
    std::vector<Ref<GameObject>> pendingDestroy;
    std::vector<Ref<Component>> pendingComponentDestroy;
    std::vector<std::pair<Ref<GameObject>, double>> timedDestroy;
    int activeScene = 1;
    uint64_t creationCounter = 0;
};

TimeState g_time;
WorldState* g_world = nullptr;
EngineConfig g_config;
bool g_booted = false;
std::map<Phase, std::vector<System>> g_systems;
Engine::SystemId g_nextSystemId = 0;
std::vector<std::function<void()>> g_shutdownOnce;
std::vector<std::function<void()>>& everyShutdown() {
    static std::vector<std::function<void()>> v;
    return v;
}

struct AppSettings {
    int targetFrameRate = -1;
    bool multiTouch = true;
    bool neverSleep = false;
    bool quitRequested = false;
} g_app;

WorldState& W() {
    static WorldState idle;  // used before the first boot so that nothing dereferences null
    return g_world ? *g_world : idle;
}

void logCallbackException(const Component* c, const char* what, const char* msg) {
    std::string where = std::string(c ? c->typeName() : "?") + "::" + what;
    if (c && c->gameObject()) where += " on '" + c->gameObject()->name() + "'";
    Log::exception(where, msg);
}

template <class F>
void callGuarded(const Component* c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        logCallbackException(c, what, e.what());
    } catch (...) {
        logCallbackException(c, what, "unknown exception");
    }
}

void runSystems(Phase phase) {
    auto it = g_systems.find(phase);
    if (it == g_systems.end()) return;
    const auto systems = it->second;  // a system may add or remove systems
    for (const auto& s : systems) {
        try {
            s.fn();
        } catch (const std::exception& e) {
            Log::exception("engine system", e.what());
        }
    }
}

}  // namespace

// =============================================================================================
// Object internals that need access to private members

void World::markDestroying(GameObject* go) {
    go->destroying_ = true;
    for (const auto& c : go->components_) c->destroying_ = true;
    for (Transform* t : go->transform_->children_) markDestroying(t->gameObject_);
}

GameObject* World::createObject(std::string name, GameObject* parent) {
    auto& w = W();
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    go->name_ = std::move(name);
    go->creationOrder_ = ++w.creationCounter;
    go->scene_ = w.activeScene;
    auto t = std::make_unique<Transform>();
    t->gameObject_ = go;
    t->awoken_ = true;
    go->transform_ = t.get();
    go->components_.reserve(4);
    go->components_.push_back(std::move(t));
    go->registryIndex_ = static_cast<int32_t>(w.objects.size());
    w.objects.push_back(std::move(owned));
    if (parent) {
        go->transform_->parent_ = parent->transform_;
        parent->transform_->children_.push_back(go->transform_);
        go->scene_ = parent->scene_;
        go->activeInHierarchy_ = parent->activeInHierarchy_;
    }
    go->everActive_ = go->activeInHierarchy_;
    return go;
}

void World::activateComponent(Component* c) {
    auto& w = W();
    if (w.buildDepth > 0) {
        w.buildPending.emplace_back(c);
        return;
    }
    GameObject* go = c->gameObject();
    if (c->isDestroying() || !go->activeInHierarchy()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        // awake may destroy its own object at once: hold the life tokens, not the objects.
        const std::shared_ptr<LifeToken> life = c->lifeToken();
        const std::shared_ptr<LifeToken> goLife = go->lifeToken();
        callGuarded(c, "awake", [&] { c->internalAwake(); });
        if (!life->alive || !goLife->alive) return;
    }
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    World::setEnabled(b, b->enabled());
}

void World::setEnabled(Behaviour* b, bool on) {
    b->enabled_ = on;
    if (!b->awoken_) return;
    const bool shouldRun = on && b->gameObject()->activeInHierarchy() && !b->isDestroying();
    if (shouldRun && !b->enableCalled_) {
        b->enableCalled_ = true;
        if (!b->startQueued_) {
            b->startQueued_ = true;
            W().startQueue.emplace_back(b);
        }
        callGuarded(b, "onEnable", [&] { b->onEnable(); });
    } else if (!shouldRun && b->enableCalled_) {
        b->enableCalled_ = false;
        callGuarded(b, "onDisable", [&] { b->onDisable(); });
    }
}

void World::attach(GameObject* go, std::unique_ptr<Component> c) {
    auto& w = W();
    Component* raw = c.get();
    raw->gameObject_ = go;
    if (go->isDestroying()) raw->destroying_ = true;
    go->components_.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        b->registryIndex_ = static_cast<int32_t>(w.behaviours.size());
        w.behaviours.push_back(b);
    }
    raw->onAttached();
    if (go->activeInHierarchy()) activateComponent(raw);
}

void World::applyActivation(GameObject* go, bool nowActive) {
    // Components first, then children: a parent's onEnable sees its children still inactive,
    // as in the usual engines. A callback may destroy the object at once: check its token.
    const std::shared_ptr<LifeToken> goLife = go->lifeToken();
    const size_t n = go->components().size();
    if (nowActive) {
        for (size_t i = 0; i < n && goLife->alive && i < go->components().size(); ++i)
            activateComponent(go->components()[i].get());
    } else {
        for (size_t i = 0; i < n && goLife->alive && i < go->components().size(); ++i) {
            if (auto* b = dynamic_cast<Behaviour*>(go->components()[i].get())) {
                World::setEnabled(b, b->enabled());
                RoutineScheduler::stopAll(b);
            }
        }
    }
}

void World::setActive(GameObject* go, bool active) {
    go->activeSelf_ = active;
    refreshActive(go);
}

void World::refreshActive(GameObject* go) {
    const GameObject* parent = go->parent();
    const bool now = go->activeSelf() && (!parent || parent->activeInHierarchy()) && go->isAlive();
    if (now == go->activeInHierarchy()) return;
    go->activeInHierarchy_ = now;
    if (now) go->everActive_ = true;
    const std::shared_ptr<LifeToken> goLife = go->lifeToken();
    applyActivation(go, now);
    if (!goLife->alive) return;
    const auto children = go->transform()->children();
    for (Transform* t : children) {
        if (go->activeInHierarchy() != now) break;  // a callback changed it again; that call did the rest
        refreshActive(t->gameObject());
    }
}

void World::requestDestroy(GameObject* go) {
    if (go->isDestroying()) return;
    markDestroying(go);
    W().pendingDestroy.emplace_back(go);
}

void World::requestDestroy(Component* c) {
    if (c->isDestroying()) return;
    if (c == c->gameObject()->transform()) {
        Log::error("a transform cannot be destroyed alone; destroy its object");
        return;
    }
    c->destroying_ = true;
    W().pendingComponentDestroy.emplace_back(c);
}

void World::destroyDelayed(GameObject* go, float seconds) {
    if (seconds <= 0) {
        requestDestroy(go);
        return;
    }
    W().timedDestroy.emplace_back(go, g_time.time + seconds);
}

void World::disableSubtree(GameObject* go) {
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            RoutineScheduler::stopAll(b);
            if (b->enableCalled_) {
                b->enableCalled_ = false;
                callGuarded(b, "onDisable", [&] { b->onDisable(); });
            }
        }
    }
    const auto children = go->transform()->children();
    for (Transform* t : children) disableSubtree(t->gameObject());
}

void World::destroySubtreeCallbacks(GameObject* go) {
    const size_t n = go->components().size();
    for (size_t i = 0; i < n && i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!c->awoken_) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c)) callGuarded(b, "onDestroy", [&] { b->onDestroy(); });
        callGuarded(c, "onDestroy", [&] { c->internalOnDestroy(); });
    }
    const auto children = go->transform()->children();
    for (Transform* t : children) destroySubtreeCallbacks(t->gameObject());
}

void World::freeSubtree(GameObject* go) {
    auto& w = W();
    const auto children = go->transform()->children();
    for (Transform* t : children) freeSubtree(t->gameObject());
    for (const auto& c : go->components()) {
        c->lifeToken()->alive = false;
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            const int32_t i = b->registryIndex_;
            if (i >= 0 && static_cast<size_t>(i) < w.behaviours.size() && w.behaviours[static_cast<size_t>(i)] == b) {
                w.behaviours[static_cast<size_t>(i)] = nullptr;
                ++w.nullBehaviours;
            }
        }
    }
    go->lifeToken()->alive = false;
    const int32_t idx = go->registryIndex_;
    if (idx < 0 || static_cast<size_t>(idx) >= w.objects.size() || w.objects[static_cast<size_t>(idx)].get() != go) return;
    // Swap-remove from the registry; the unique_ptr frees the object and its components.
    std::unique_ptr<GameObject> doomed = std::move(w.objects[static_cast<size_t>(idx)]);
    if (static_cast<size_t>(idx) != w.objects.size() - 1) {
        w.objects[static_cast<size_t>(idx)] = std::move(w.objects.back());
        w.objects[static_cast<size_t>(idx)]->registryIndex_ = idx;
    }
    w.objects.pop_back();
    // Children were freed above; detach this one from its parent (if the parent lives on).
    if (Transform* p = doomed->transform_->parent_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), doomed->transform_), sib.end());
    }
    doomed->transform_->children_.clear();
}

void World::destroyNow(GameObject* go) {
    if (!go->isAlive()) return;
    markDestroying(go);
    disableSubtree(go);
    destroySubtreeCallbacks(go);
    if (go->isAlive()) freeSubtree(go);
}

void World::destroyComponentNow(Component* c) {
    if (!c->isAlive()) return;
    GameObject* go = c->gameObject();
    if (c == go->transform()) return;
    c->destroying_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        RoutineScheduler::stopAll(b);
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            callGuarded(b, "onDisable", [&] { b->onDisable(); });
        }
        if (b->awoken_) callGuarded(b, "onDestroy", [&] { b->onDestroy(); });
        auto& w = W();
        if (b->registryIndex_ >= 0 && static_cast<size_t>(b->registryIndex_) < w.behaviours.size() &&
            w.behaviours[static_cast<size_t>(b->registryIndex_)] == b) {
            w.behaviours[static_cast<size_t>(b->registryIndex_)] = nullptr;
            ++w.nullBehaviours;
        }
    }
    if (c->awoken_) callGuarded(c, "onDestroy", [&] { c->internalOnDestroy(); });
    c->life_->alive = false;
    auto& comps = go->components_;
    comps.erase(std::remove_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; }), comps.end());
}

void World::processDeferredDestroys() {
    auto& w = W();
    for (int guard = 0; guard < 16 && (!w.pendingDestroy.empty() || !w.pendingComponentDestroy.empty()); ++guard) {
        auto comps = std::move(w.pendingComponentDestroy);
        w.pendingComponentDestroy.clear();
        for (auto& r : comps)
            if (Component* c = r.get()) destroyComponentNow(c);
        auto objs = std::move(w.pendingDestroy);
        w.pendingDestroy.clear();
        for (auto& r : objs)
            if (GameObject* g = r.get()) destroyNow(g);
    }
}

void World::processTimedDestroys() {
    auto& w = W();
    if (w.timedDestroy.empty()) return;
    const auto due = std::partition(w.timedDestroy.begin(), w.timedDestroy.end(),
                                    [](const auto& e) { return e.second > g_time.time && e.first; });
    std::vector<std::pair<Ref<GameObject>, double>> fire(due, w.timedDestroy.end());
    w.timedDestroy.erase(due, w.timedDestroy.end());
    for (auto& e : fire)
        if (GameObject* g = e.first.get()) requestDestroy(g);
}

void World::destroyAll() {
    auto& w = W();
    const int scene = w.activeScene;
    for (int pass = 0; pass < 8; ++pass) {
        auto roots = rootObjects(scene);
        if (roots.empty()) break;
        std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
        for (auto& r : refs)
            if (GameObject* g = r.get()) destroyNow(g);
    }
}

void World::freeAllSilently() {
    if (!g_world) return;
    for (auto& go : g_world->objects) {
        go->lifeToken()->alive = false;
        for (const auto& c : go->components()) c->lifeToken()->alive = false;
    }
    g_world->objects.clear();
    g_world->behaviours.clear();
}

void World::flushBuild() {
    auto& w = W();
    auto pending = std::move(w.buildPending);
    w.buildPending.clear();
    for (auto& r : pending)
        if (Component* c = r.get()) activateComponent(c);
}

int World::buildDepth() { return W().buildDepth; }
void World::setBuildDepth(int d) { W().buildDepth = d; }

void World::runStarts() {
    auto& w = W();
    std::vector<Ref<Behaviour>> waiting;
    for (int rounds = 0; rounds < 64; ++rounds) {
        auto batch = std::move(w.startQueue);
        w.startQueue.clear();
        if (batch.empty()) break;
        for (auto& r : batch) {
            Behaviour* b = r.get();
            if (!b || b->started_ || b->isDestroying()) continue;
            if (!b->enableCalled_) {
                waiting.push_back(r);
                continue;
            }
            b->started_ = true;
            callGuarded(b, "start", [&] { b->start(); });
        }
    }
    w.startQueue.insert(w.startQueue.begin(), waiting.begin(), waiting.end());
}

void World::runUpdates() {
    auto& w = W();
    const size_t n = w.behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = w.behaviours[i];
        if (!b || !b->started_ || !b->enableCalled_ || b->destroying_) continue;
        callGuarded(b, "update", [b] { b->update(); });
    }
}

void World::runFixedUpdates() {
    auto& w = W();
    const size_t n = w.behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = w.behaviours[i];
        if (!b || !b->started_ || !b->enableCalled_ || b->destroying_) continue;
        callGuarded(b, "fixedUpdate", [b] { b->fixedUpdate(); });
    }
}

void World::runLateUpdates() {
    auto& w = W();
    const size_t n = w.behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = w.behaviours[i];
        if (!b || !b->started_ || !b->enableCalled_ || b->destroying_) continue;
        callGuarded(b, "lateUpdate", [b] { b->lateUpdate(); });
    }
}

void World::compact() {
    auto& w = W();
    if (w.nullBehaviours < 64 && w.nullBehaviours * 4 < w.behaviours.size()) return;
    size_t out = 0;
    for (size_t i = 0; i < w.behaviours.size(); ++i) {
        if (Behaviour* b = w.behaviours[i]) {
            b->registryIndex_ = static_cast<int32_t>(out);
            w.behaviours[out++] = b;
        }
    }
    w.behaviours.resize(out);
    w.nullBehaviours = 0;
}

const std::vector<std::unique_ptr<GameObject>>& World::objects() { return W().objects; }

std::vector<GameObject*> World::rootObjects(int scene) {
    std::vector<GameObject*> out;
    for (const auto& go : W().objects)
        if (!go->parent() && go->sceneHandle() == scene && go->isAlive()) out.push_back(go.get());
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->creationOrder() < b->creationOrder(); });
    return out;
}

void World::forEachBehaviour(const std::function<void(Behaviour*)>& fn) {
    auto& w = W();
    const size_t n = w.behaviours.size();
    for (size_t i = 0; i < n && i < w.behaviours.size(); ++i)
        if (Behaviour* b = w.behaviours[i]) fn(b);
}

void World::markPersistent(GameObject* root) {
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->scene_ = 0;
        for (Transform* t : g->transform()->children()) stack.push_back(t->gameObject());
    }
}

int World::activeScene() { return W().activeScene; }
void World::setActiveScene(int scene) { W().activeScene = scene; }

void Behaviour::setEnabled(bool on) {
    if (on == enabled_ && (awoken_ || !on)) {
        enabled_ = on;
        if (awoken_) World::setEnabled(this, on);
        return;
    }
    enabled_ = on;
    if (awoken_) World::setEnabled(this, on);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject()->activeInHierarchy() && !isDestroying();
}

void Behaviour::internalAwake() { awake(); }

// =============================================================================================
// Time

float Time::deltaTime() { return g_time.inFixed ? g_time.fixedDelta : g_time.delta; }
float Time::unscaledDeltaTime() { return g_time.unscaledDelta; }
float Time::fixedDeltaTime() { return g_time.fixedDelta; }
void Time::setFixedDeltaTime(float dt) { g_time.fixedDelta = std::max(dt, 0.0001f); }
float Time::timeScale() { return g_time.scale; }
void Time::setTimeScale(float s) { g_time.scale = s > 0 ? s : 0.f; }
float Time::time() { return static_cast<float>(g_time.time); }
double Time::timeAsDouble() { return g_time.time; }
float Time::unscaledTime() { return static_cast<float>(g_time.unscaledTime); }
double Time::unscaledTimeAsDouble() { return g_time.unscaledTime; }
float Time::realtimeSinceStartup() {
    if (g_config.fixedStep) return static_cast<float>(g_time.unscaledTime);
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - g_time.start).count();
}
int64_t Time::frameCount() { return g_time.frame; }
float Time::maximumDeltaTime() { return 1.f / 3.f; }

// =============================================================================================
// Engine

void Engine::boot(const EngineConfig& config) {
    if (g_booted) shutdown();
    g_config = config;
    g_time = TimeState{};
    g_world = new WorldState();
    g_app.quitRequested = false;
    g_booted = true;
    if (config.seed) Random::seed(*config.seed);
    else Random::seedFromEntropy();
    Resources::setAssetRoot(config.assetDir.empty() ? Resources::defaultAssetRoot() : config.assetDir);
    Prefs::open(config.dataDir.empty() ? Prefs::defaultDataDir() : config.dataDir);
}

void Engine::shutdown() {
    if (!g_booted) return;
    RoutineScheduler::clear();
    World::freeAllSilently();
    auto once = std::move(g_shutdownOnce);
    g_shutdownOnce.clear();
    for (auto& fn : once) Engine::guarded("shutdown", "module", fn);
    for (auto& fn : everyShutdown()) Engine::guarded("shutdown", "static reset", fn);
    g_systems.clear();
    SceneManager::reset();
    MainThread::clear();
    Prefs::close();
    delete g_world;
    g_world = nullptr;
    g_time = TimeState{};
    g_booted = false;
}

void Engine::quit() {
    if (!g_booted) return;
    raiseApplicationQuit();
    if (!Prefs::save()) Log::notice("the final save of progress failed");
    shutdown();
}

bool Engine::isBooted() { return g_booted; }
const EngineConfig& Engine::config() { return g_config; }

void Engine::tick(float dt) {
    if (!g_booted) return;
    if (g_config.fixedStep) dt = g_config.stepSeconds;
    dt = std::clamp(dt, 0.f, Time::maximumDeltaTime());
    g_time.unscaledDelta = dt;
    g_time.delta = dt * g_time.scale;
    g_time.time += g_time.delta;
    g_time.unscaledTime += dt;
    ++g_time.frame;

    MainThread::drain();
    runSystems(Phase::FrameStart);
    runSystems(Phase::Input);

    // Objects made since the last frame start before any fixed step or contact reaches them.
    World::runStarts();
    // Fixed steps follow scaled time; at most a few per frame so a slow frame cannot spiral.
    g_time.fixedAccumulator += g_time.delta;
    for (int steps = 0; g_time.fixedAccumulator >= g_time.fixedDelta && steps < 8; ++steps) {
        g_time.fixedAccumulator -= g_time.fixedDelta;
        g_time.inFixed = true;
        World::runFixedUpdates();
        runSystems(Phase::FixedStep);
        g_time.inFixed = false;
    }
    if (g_time.fixedAccumulator > g_time.fixedDelta) g_time.fixedAccumulator = 0;
    runSystems(Phase::Contacts);

    World::runStarts();
    World::runUpdates();
    runSystems(Phase::Update);
    RoutineScheduler::runFrame();
    World::runLateUpdates();
    runSystems(Phase::LateUpdate);
    runSystems(Phase::Render);
    RoutineScheduler::runEndOfFrame();
    runSystems(Phase::EndOfFrame);
    World::processTimedDestroys();
    World::processDeferredDestroys();
    SceneManager::applyPendingLoad();
    World::compact();
}

void Engine::runFrames(int frames) {
    for (int i = 0; i < frames && g_booted; ++i) tick(g_config.stepSeconds);
}

void Engine::runSeconds(float seconds) {
    const float step = g_config.fixedStep ? g_config.stepSeconds : 1.f / 60.f;
    const int frames = static_cast<int>(std::ceil(seconds / step - 1e-4f));
    runFrames(frames);
}

Engine::SystemId Engine::addSystem(Phase phase, std::function<void()> fn, int order) {
    auto& v = g_systems[phase];
    const SystemId id = ++g_nextSystemId;
    v.push_back({id, order, std::move(fn)});
    std::stable_sort(v.begin(), v.end(), [](const System& a, const System& b) { return a.order < b.order; });
    return id;
}

void Engine::removeSystem(SystemId id) {
    for (auto& [phase, v] : g_systems) std::erase_if(v, [id](const System& s) { return s.id == id; });
}

void Engine::onShutdown(std::function<void()> fn) { g_shutdownOnce.push_back(std::move(fn)); }
void Engine::onEveryShutdown(std::function<void()> fn) { everyShutdown().push_back(std::move(fn)); }

namespace {
template <class F>
void forLiveBehaviours(F&& f) {
    std::vector<Ref<Behaviour>> targets;
    World::forEachBehaviour([&](Behaviour* b) {
        if (b->hasStarted() || b->isActiveAndEnabled())
            if (b->gameObject()->activeInHierarchy() && !b->isDestroying()) targets.emplace_back(b);
    });
    for (auto& r : targets)
        if (Behaviour* b = r.get()) f(b);
}
}  // namespace

void Engine::raiseApplicationPause(bool paused) {
    forLiveBehaviours([&](Behaviour* b) { callGuarded(b, "onApplicationPause", [&] { b->onApplicationPause(paused); }); });
}
void Engine::raiseApplicationFocus(bool focused) {
    forLiveBehaviours([&](Behaviour* b) { callGuarded(b, "onApplicationFocus", [&] { b->onApplicationFocus(focused); }); });
}
void Engine::raiseApplicationQuit() {
    forLiveBehaviours([&](Behaviour* b) { callGuarded(b, "onApplicationQuit", [&] { b->onApplicationQuit(); }); });
}

void Engine::beginBuild() { World::setBuildDepth(World::buildDepth() + 1); }
void Engine::endBuild() {
    const int d = World::buildDepth() - 1;
    World::setBuildDepth(d < 0 ? 0 : d);
    if (d <= 0) World::flushBuild();
}

bool Engine::guarded(const char* what, const std::string& where, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::exception(std::string(what) + " '" + where + "'", e.what());
    } catch (...) {
        Log::exception(std::string(what) + " '" + where + "'", "unknown exception");
    }
    return false;
}

// =============================================================================================
// Application

void Application::setTargetFrameRate(int fps) { g_app.targetFrameRate = fps; }
int Application::targetFrameRate() { return g_app.targetFrameRate; }
void Application::setMultiTouchEnabled(bool on) { g_app.multiTouch = on; }
bool Application::multiTouchEnabled() { return g_app.multiTouch; }
void Application::setScreenNeverSleeps(bool on) { g_app.neverSleep = on; }
bool Application::screenNeverSleeps() { return g_app.neverSleep; }
bool Application::isHeadless() { return g_config.headless; }
void Application::requestQuit() { g_app.quitRequested = true; }
bool Application::quitRequested() { return g_app.quitRequested; }

}  // namespace engine
