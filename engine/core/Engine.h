#pragma once
// The frame loop. One frame (`Engine::tick`):
//   time -> main-thread actions -> Input systems -> pending starts -> fixed steps (fixedUpdate, FixedStep systems)
//   -> Contacts systems (once a frame) -> pending starts -> update -> routines -> lateUpdate
//   -> LateUpdate systems (tweens) -> Render systems -> end-of-frame routines -> EndOfFrame systems
//   -> due timed destroys -> deferred destroys -> pending scene load -> the frame's save (Prefs).
// Modules plug into the frame through systems; nothing in the core knows a module.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace engine {

enum class Phase { FrameStart, Input, FixedStep, Contacts, Update, LateUpdate, Render, EndOfFrame };

struct EngineConfig {
    std::filesystem::path dataDir;   // where Prefs live; empty: the user's data directory
    std::filesystem::path assetDir;  // empty: the built-in default
    bool headless = true;
    bool fixedStep = true;           // every tick advances exactly `stepSeconds`
    float stepSeconds = 1.f / 60.f;
    std::optional<uint64_t> seed;    // none: seeded from entropy
};

class Engine {
public:
    static void boot(const EngineConfig& config);
    // Tears everything down at once without calling game code and without saving: what a crash or a
    // kill leaves is exactly what was saved. Statics registered with `onEveryShutdown` are reset.
    static void shutdown();
    // A normal exit: onApplicationQuit to every behaviour, then a final Prefs flush, then shutdown.
    // False when that write failed (the notice was printed): progress of this run is lost.
    static bool quit();
    static bool isBooted();
    static const EngineConfig& config();
    // The program asked for a window and could not open one: the rest of this boot runs headless,
    // in fixed steps, as if it had been asked to.
    static void fallBackToHeadless();

    // One frame; in fixed-step mode `dt` is ignored and the configured step is used.
    static void tick(float dt = 0.f);
    static void runFrames(int frames);
    static void runSeconds(float seconds);

    using SystemId = uint64_t;
    static SystemId addSystem(Phase phase, std::function<void()> fn, int order = 0);
    static void removeSystem(SystemId id);
    // Called at the next shutdown only (per boot).
    static void onShutdown(std::function<void()> fn);
    // Called at every shutdown for the rest of the process: game statics reset themselves here so
    // that a restart in the same process starts from what is saved.
    static void onEveryShutdown(std::function<void()> fn);

    static void raiseApplicationPause(bool paused);
    static void raiseApplicationFocus(bool focused);
    static void raiseApplicationQuit();

    // Objects built inside a build (a scene or a template) get awake and onEnable only when the
    // outermost build ends, after their authored fields were set.
    static void beginBuild();
    static void endBuild();
    struct BuildScope {
        BuildScope() { beginBuild(); }
        ~BuildScope() { endBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // Runs fn, catching and logging an exception with `where` (the object's name, the step).
    static bool guarded(const char* what, const std::string& where, const std::function<void()>& fn);

    // A programming error the program survives (a store used before its start-up step): logged as an
    // error once per text for the whole process, and kept until clearMisuses so that the test
    // fixture fails the test that caused it (tests build without asserts).
    static void reportMisuse(const std::string& what);
    static const std::vector<std::string>& misuses();
    static void clearMisuses();
};

}  // namespace engine
