/*
 * Runs the engine's life: boot resets the shared state and opens the storage, tick takes one frame
 * through the world, the routines and the registered systems, and shutdown takes it all down. The
 * state is process-wide and has no lock. Systems and one-time shutdown functions last until the
 * next shutdown and must then be registered again, while the functions for every shutdown stay.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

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
namespace {

struct System {
    Engine::SystemId id;
    int order;
    std::function<void()> fn;
};

EngineConfig g_config;
bool g_booted = false;
std::map<Phase, std::vector<System>> g_systems;
Engine::SystemId g_nextSystemId = 0;
std::vector<std::function<void()>> g_shutdownOnce;
// Built on first use, so that a static initializer in another source file can register before this
// file's own globals exist.
std::vector<std::function<void()>>& everyShutdown() {
    static std::vector<std::function<void()>> v;
    return v;
}

std::vector<std::string>& misuseList() {
    static std::vector<std::string> v;
    return v;
}

void runSystems(Phase phase) {
    auto it = g_systems.find(phase);
    if (it == g_systems.end()) return;
    // Changes count from the phase's next run: a system removed by an earlier one still gets its
    // call in this run.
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

void Engine::boot(const EngineConfig& config) {
    // Booting twice drops the running game without a save, as shutdown does.
    if (g_booted) shutdown();
    g_config = config;
    Time::reset();
    World::open();
    Application::reset();
    g_booted = true;
    // Tests whether a seed is present, not its value, so a seed of 0 is used as given.
    if (config.seed) Random::seed(*config.seed);
    else Random::seedFromEntropy();
    Resources::setAssetRoot(config.assetDir.empty() ? Resources::defaultAssetRoot() : config.assetDir);
    Prefs::open(config.dataDir.empty() ? Prefs::defaultDataDir() : config.dataDir);
}

void Engine::shutdown() {
    if (!g_booted) return;
    RoutineScheduler::clear();
    World::freeAllSilently();
    // Taken out before running: a function that calls onShutdown meanwhile adds to the emptied
    // list, for the next shutdown, and does not disturb this loop.
    auto once = std::move(g_shutdownOnce);
    g_shutdownOnce.clear();
    for (auto& fn : once) Engine::guarded("shutdown", "module", fn);
    // Walked in place, so a function in this list must not call onEveryShutdown: growing the
    // vector would invalidate the loop.
    for (auto& fn : everyShutdown()) Engine::guarded("shutdown", "static reset", fn);
    g_systems.clear();
    SceneManager::reset();
    MainThread::clear();
    Prefs::close();
    World::close();
    Time::reset();
    g_booted = false;
}

bool Engine::quit() {
    if (!g_booted) return true;
    // Comes before the flush, so that what the quit callbacks store is part of the final save. A
    // failed flush is reported but does not hold up the shutdown.
    raiseApplicationQuit();
    const bool saved = Prefs::flush();
    if (!saved) Log::notice("the final save of progress failed");
    shutdown();
    return saved;
}

bool Engine::isBooted() { return g_booted; }
const EngineConfig& Engine::config() { return g_config; }

void Engine::fallBackToHeadless() {
    g_config.headless = true;
    g_config.fixedStep = true;
}

void Engine::tick(float dt) {
    if (!g_booted) return;
    if (g_config.fixedStep) dt = g_config.stepSeconds;
    // Limits the configured step as well as a measured dt. With a maximum of 0.1, 0.25 becomes
    // 0.1; a negative dt becomes 0.
    dt = std::clamp(dt, 0.f, Time::maximumDeltaTime());
    Time::beginFrame(dt);
    // Saves asked for during the frame are written once, as its very last step, so that everything
    // one player action changes reaches the disk together.
    Prefs::beginFrame();

    MainThread::drain();
    runSystems(Phase::FrameStart);
    runSystems(Phase::Input);

    // Objects made since the last frame start before any fixed step or contact reaches them.
    World::runStarts();
    // Fixed steps follow scaled time.
    Time::runFixedSteps([] {
        World::run(World::Callback::FixedUpdate);
        runSystems(Phase::FixedStep);
    });
    runSystems(Phase::Contacts);

    // Again, for objects made during the fixed steps or by the contacts: they start before their
    // first update.
    World::runStarts();
    World::run(World::Callback::Update);
    runSystems(Phase::Update);
    RoutineScheduler::runFrame();
    World::run(World::Callback::LateUpdate);
    runSystems(Phase::LateUpdate);
    runSystems(Phase::Render);
    RoutineScheduler::runEndOfFrame();
    runSystems(Phase::EndOfFrame);
    World::processTimedDestroys();
    World::processDeferredDestroys();
    // After the phases and the destroys, so that a pending load does not swap the scene under a
    // running phase.
    SceneManager::applyPendingLoad();
    World::compact();
    Prefs::endFrame();
}

void Engine::runFrames(int frames) {
    // A frame may shut the engine down, which ends the loop early.
    for (int i = 0; i < frames && g_booted; ++i) tick(g_config.stepSeconds);
}

void Engine::runSeconds(float seconds) {
    const float step = g_config.fixedStep ? g_config.stepSeconds : 1.f / 60.f;
    // The small deduction keeps rounding from costing an extra frame: a quotient of 6.00001 still
    // gives 6 frames, while 6.5 gives 7.
    const int frames = static_cast<int>(std::ceil(seconds / step - 1e-4f));
    runFrames(frames);
}

Engine::SystemId Engine::addSystem(Phase phase, std::function<void()> fn, int order) {
    auto& v = g_systems[phase];
    // Ids start at 1 and go on counting across boots, so an id kept from an earlier boot does not
    // remove a newer system.
    const SystemId id = ++g_nextSystemId;
    v.push_back({id, order, std::move(fn)});
    // Systems of equal order stay in the order they were added.
    std::stable_sort(v.begin(), v.end(), [](const System& a, const System& b) { return a.order < b.order; });
    return id;
}

void Engine::removeSystem(SystemId id) {
    for (auto& [phase, v] : g_systems) std::erase_if(v, [id](const System& s) { return s.id == id; });
}

void Engine::onShutdown(std::function<void()> fn) { g_shutdownOnce.push_back(std::move(fn)); }
void Engine::onEveryShutdown(std::function<void()> fn) { everyShutdown().push_back(std::move(fn)); }

namespace {
// Gathers the targets first and calls f afterwards, because a callback may create or destroy
// behaviours. Each reference is looked up again just before its call, which skips those that have
// gone meanwhile.
template <class F>
void forLiveBehaviours(F&& f) {
    std::vector<Ref<Behaviour>> targets;
    World::forEachBehaviour([&](Behaviour* b) {
        // A behaviour that has started is told even while disabled, but its object must be active
        // and it must not be on its way out.
        if (b->hasStarted() || b->isActiveAndEnabled())
            if (b->gameObject()->activeInHierarchy() && !b->isDestroying()) targets.emplace_back(b);
    });
    for (auto& r : targets)
        if (Behaviour* b = r.get()) f(b);
}
}  // namespace

void Engine::raiseApplicationPause(bool paused) {
    forLiveBehaviours([&](Behaviour* b) { World::callGuarded(b, "onApplicationPause", [&] { b->onApplicationPause(paused); }); });
}
void Engine::raiseApplicationFocus(bool focused) {
    forLiveBehaviours([&](Behaviour* b) { World::callGuarded(b, "onApplicationFocus", [&] { b->onApplicationFocus(focused); }); });
}
void Engine::raiseApplicationQuit() {
    forLiveBehaviours([&](Behaviour* b) { World::callGuarded(b, "onApplicationQuit", [&] { b->onApplicationQuit(); }); });
}

void Engine::beginBuild() { World::setBuildDepth(World::buildDepth() + 1); }
// Only the outermost end flushes: with two nested builds the depth goes from 2 to 1 without a
// flush, then to 0 with one. An end without a beginning leaves the depth at 0.
void Engine::endBuild() {
    const int d = World::buildDepth() - 1;
    World::setBuildDepth(d < 0 ? 0 : d);
    if (d <= 0) World::flushBuild();
}

// Returns false after an exception. The second handler takes thrown values not derived from
// std::exception, so that one failing function does not keep shutdown from running the next.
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

void Engine::reportMisuse(const std::string& what) {
    static std::set<std::string> logged;
    // The insert succeeds only for a new text, which limits the logging; the list below gets every
    // report. clearMisuses leaves the set alone, so a repeat after it is recorded but not logged
    // again.
    if (logged.insert(what).second) Log::error("programming error: " + what);
    misuseList().push_back(what);
}

const std::vector<std::string>& Engine::misuses() { return misuseList(); }
void Engine::clearMisuses() { misuseList().clear(); }

}  // namespace engine
