#include "engine/core/World.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Registry {
    std::vector<Behaviour*> list;
    size_t nulls = 0;
};
enum RegistryId : size_t { AllBehaviours, FixedUpdaters, Updaters, LateUpdaters };
constexpr uint16_t kRegistryNeeds[4] = {0, Behaviour::HandlesFixedUpdate, Behaviour::HandlesUpdate,
                                        Behaviour::HandlesLateUpdate};

struct WorldState {
    std::vector<std::unique_ptr<GameObject>> objects;
    // Behaviours in creation order; null slots are compacted away. The first list holds them all,
    // the others those whose class overrides fixedUpdate, update, lateUpdate.
    Registry registries[4];
    std::vector<Ref<Behaviour>> startQueue;
    std::vector<Ref<Component>> buildPending;
    int buildDepth = 0;
    std::vector<Ref<GameObject>> pendingDestroy;
    std::vector<Ref<Component>> pendingComponentDestroy;
    std::vector<std::pair<Ref<GameObject>, double>> timedDestroy;
    // Objects whose immediate teardown is running (for a component's own teardown, its object):
    // none of them, nor anything above them, may be freed until that teardown returns.
    std::vector<Ref<GameObject>> tearingDown;
    // Immediate destroys asked for while they could not run at once; carried out when the
    // teardowns in progress have all returned.
    std::vector<Ref<GameObject>> afterTeardown;
    int activeScene = 1;
    uint64_t creationCounter = 0;
    // Behaviours in the world per Behaviour::Handles bit (by the bit's index).
    size_t handlers[16] = {};
};

WorldState* g_world = nullptr;

WorldState& W() {
    static WorldState idle;  // used before the first boot so that nothing dereferences null
    return g_world ? *g_world : idle;
}

// True when freeing `go` now would free an object whose teardown is still on the stack.
bool holdsATeardown(const GameObject* go) {
    for (const auto& r : W().tearingDown)
        for (const GameObject* g = r.get(); g; g = g->parent())
            if (g == go) return true;
    return false;
}

}  // namespace

void World::addToRegistries(Behaviour* b) {
    auto& w = W();
    for (uint16_t h = b->handles_; h != 0; h &= static_cast<uint16_t>(h - 1)) ++w.handlers[std::countr_zero(h)];
    for (size_t r = 0; r < std::size(w.registries); ++r) {
        if ((b->handles_ & kRegistryNeeds[r]) != kRegistryNeeds[r]) continue;
        b->registryIndex_[r] = static_cast<int32_t>(w.registries[r].list.size());
        w.registries[r].list.push_back(b);
    }
}

void World::dropFromRegistries(Behaviour* b) {
    auto& w = W();
    for (size_t r = 0; r < std::size(w.registries); ++r) {
        auto& reg = w.registries[r];
        const int32_t index = b->registryIndex_[r];
        if (index >= 0 && static_cast<size_t>(index) < reg.list.size() && reg.list[static_cast<size_t>(index)] == b) {
            reg.list[static_cast<size_t>(index)] = nullptr;
            ++reg.nulls;
            // Every behaviour is in the first list: it leaves the counts once, as it leaves that.
            if (r == AllBehaviours)
                for (uint16_t h = b->handles_; h != 0; h &= static_cast<uint16_t>(h - 1)) --w.handlers[std::countr_zero(h)];
        }
    }
}

void World::open() {
    delete g_world;
    g_world = new WorldState();
}

void World::close() {
    delete g_world;
    g_world = nullptr;
}

void World::logCallbackException(const Component* c, const char* what, const char* msg) {
    std::string where = std::string(c ? c->typeName() : "?") + "::" + what;
    if (c && c->gameObject()) where += " on '" + c->gameObject()->name() + "'";
    Log::exception(where, msg);
}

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
        go->tearingDown_ = parent->tearingDown_;  // made inside a dying object's callbacks: it goes too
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
    if (!c->isBehaviour()) return;
    auto* b = static_cast<Behaviour*>(c);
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
    Component* raw = c.get();
    raw->gameObject_ = go;
    if (go->isDestroying()) raw->destroying_ = true;
    go->components_.push_back(std::move(c));
    if (raw->isBehaviour()) addToRegistries(static_cast<Behaviour*>(raw));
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
            if (auto* b = asBehaviour(go->components()[i].get())) {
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
    W().timedDestroy.emplace_back(go, Time::timeAsDouble() + seconds);
}

void World::markTearingDown(GameObject* go) {
    go->tearingDown_ = true;
    for (Transform* t : go->transform_->children_) markTearingDown(t->gameObject_);
}

void World::disableSubtree(GameObject* go) {
    if (!go->activeInHierarchy()) return;
    // By index: a callback may add components to the dying object.
    for (size_t i = 0; i < go->components().size(); ++i) {
        if (auto* b = asBehaviour(go->components()[i].get())) {
            RoutineScheduler::stopAll(b);
            if (b->enableCalled_) {
                b->enableCalled_ = false;
                callGuarded(b, "onDisable", [b] { b->onDisable(); });
            }
        }
    }
    const auto children = go->transform()->children();
    for (Transform* t : children) disableSubtree(t->gameObject());
}

void World::destroySubtreeCallbacks(GameObject* go) {
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!c->awoken_) continue;
        if (auto* b = asBehaviour(c)) callGuarded(b, "onDestroy", [b] { b->onDestroy(); });
        callGuarded(c, "onDestroy", [c] { c->internalOnDestroy(); });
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
        if (c->isBehaviour()) dropFromRegistries(static_cast<Behaviour*>(c.get()));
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

void World::finishTeardown() {
    auto& w = W();
    w.tearingDown.pop_back();
    if (!w.tearingDown.empty()) return;
    // Destroys that had to wait for the teardowns that just ended.
    for (int guard = 0; guard < 16 && !w.afterTeardown.empty(); ++guard) {
        auto waiting = std::move(w.afterTeardown);
        w.afterTeardown.clear();
        for (auto& r : waiting)
            if (GameObject* g = r.get()) destroyNow(g);
    }
}

void World::destroyNow(GameObject* go) {
    if (!go->isAlive() || go->tearingDown_) return;  // gone, or its teardown is already running
    auto& w = W();
    if (holdsATeardown(go)) {
        // Freeing it now would free an object whose callbacks are still running: finish those first.
        markDestroying(go);
        w.afterTeardown.emplace_back(go);
        return;
    }
    const std::shared_ptr<LifeToken> life = go->lifeToken();
    markDestroying(go);
    markTearingDown(go);
    w.tearingDown.emplace_back(go);
    disableSubtree(go);
    destroySubtreeCallbacks(go);
    if (life->alive) freeSubtree(go);
    finishTeardown();
}

void World::destroyComponentNow(Component* c) {
    if (!c->isAlive() || c->tearingDown_) return;
    GameObject* go = c->gameObject();
    if (c == go->transform()) return;
    if (go->tearingDown_) return;  // the object's teardown takes its components with it
    auto& w = W();
    c->destroying_ = true;
    c->tearingDown_ = true;
    w.tearingDown.emplace_back(go);
    if (auto* b = asBehaviour(c)) {
        RoutineScheduler::stopAll(b);
        if (b->enableCalled_) {
            b->enableCalled_ = false;
            callGuarded(b, "onDisable", [b] { b->onDisable(); });
        }
        if (b->awoken_) callGuarded(b, "onDestroy", [b] { b->onDestroy(); });
        dropFromRegistries(b);
    }
    if (c->awoken_) callGuarded(c, "onDestroy", [c] { c->internalOnDestroy(); });
    // The callbacks above cannot have freed the object: a destroy of it waits for finishTeardown.
    c->life_->alive = false;
    auto& comps = go->components_;
    comps.erase(std::remove_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; }), comps.end());
    finishTeardown();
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
                                    [now = Time::timeAsDouble()](const auto& e) { return e.second > now && e.first; });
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
    for (auto& reg : g_world->registries) reg = Registry{};
    std::fill(std::begin(g_world->handlers), std::end(g_world->handlers), size_t{0});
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
    for (int rounds = 0; rounds < 64; ++rounds) {
        auto batch = std::move(w.startQueue);
        w.startQueue.clear();
        if (batch.empty()) break;
        for (auto& r : batch) {
            Behaviour* b = r.get();
            if (!b || b->started_ || b->isDestroying()) continue;
            // Switched off again before its start came (a pooled object put away, a hidden window):
            // it leaves the queue, and being enabled again queues it anew. Keeping it here would
            // look at every such behaviour again on every frame.
            if (!b->enableCalled_) {
                b->startQueued_ = false;
                continue;
            }
            b->started_ = true;
            callGuarded(b, "start", [&] { b->start(); });
        }
    }
}

void World::run(Callback callback) {
    auto& w = W();
    void (Behaviour::*method)() = nullptr;
    const char* what = "";
    RegistryId registry = Updaters;
    switch (callback) {
        case Callback::FixedUpdate: method = &Behaviour::fixedUpdate; what = "fixedUpdate"; registry = FixedUpdaters; break;
        case Callback::Update: method = &Behaviour::update; what = "update"; registry = Updaters; break;
        case Callback::LateUpdate: method = &Behaviour::lateUpdate; what = "lateUpdate"; registry = LateUpdaters; break;
    }
    // Behaviours made during this pass wait for the next one (they have not started yet anyway).
    const std::vector<Behaviour*>& list = w.registries[registry].list;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (!b || !b->started_ || !b->enableCalled_ || b->destroying_) continue;
        callGuarded(b, what, [b, method] { (b->*method)(); });
    }
}

void World::compact() {
    auto& w = W();
    for (size_t r = 0; r < std::size(w.registries); ++r) {
        Registry& reg = w.registries[r];
        // Once a quarter of a list is holes: each pass then moves at most four live entries for
        // each one removed, however many objects come and go each frame.
        if (reg.nulls * 4 < reg.list.size()) continue;
        size_t out = 0;
        for (size_t i = 0; i < reg.list.size(); ++i) {
            if (Behaviour* b = reg.list[i]) {
                b->registryIndex_[r] = static_cast<int32_t>(out);
                reg.list[out++] = b;
            }
        }
        reg.list.resize(out);
        reg.nulls = 0;
    }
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
    const auto& all = W().registries[AllBehaviours].list;
    const size_t n = all.size();
    for (size_t i = 0; i < n && i < all.size(); ++i)
        if (Behaviour* b = all[i]) fn(b);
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

size_t World::behavioursHandling(uint16_t handles) {
    return handles == 0 ? 0 : W().handlers[std::countr_zero(handles)];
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

}  // namespace engine
