// The vessim program: command line, window or headless run, the frame loop.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "App/GameContent.h"
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/render/RenderBackend.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Screen.h"
#include "engine/render/SdlEvents.h"
#include "native/perlix/PerlixStandIn.h"

namespace {
std::atomic<bool> g_stop{false};
void onSignal(int) { g_stop = true; }

struct Options {
    bool headless = false;
    std::optional<int> frames;
    std::optional<float> seconds;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string scene;
    std::string assets;
    std::string screenshot;
    bool log = false;
};

// The window's own events: closing it quits; minimising pauses; focus follows the window.
void handleWindowEvent(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        g_stop = true;
    } else if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: engine::Engine::raiseApplicationPause(true); break;
            case SDL_WINDOWEVENT_RESTORED: engine::Engine::raiseApplicationPause(false); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: engine::Engine::raiseApplicationFocus(false); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine::Engine::raiseApplicationFocus(true); break;
            default: break;
        }
    }
}

bool limitReached(const Options& o, int64_t frames) {
    if (o.frames && frames >= *o.frames) return true;
    if (o.seconds && engine::Time::unscaledTime() + 1e-4f >= *o.seconds) return true;
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"Vessim: a night of base defence in a haunted citadel."};
    cli.add_flag("--headless", o.headless, "Run without a window (fixed 1/60 s steps)");
    cli.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", o.seconds, "Stop after S seconds of game time")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", o.seed, "Seed of the random generator (default: from entropy)");
    cli.add_option("--data-dir", o.dataDir, "Where saved progress lives (default: $XDG_DATA_HOME/vessim)");
    cli.add_option("--scene", o.scene, "Start in this scene instead of the first one");
    cli.add_option("--assets", o.assets, "The assets folder (default: next to the program, else the source tree)");
    cli.add_option("--screenshot", o.screenshot, "Render offscreen, write a PNG after --frames N (default 30) and quit");
    cli.add_flag("--log", o.log, "Write the engine's log to stderr");
    CLI11_PARSE(cli, argc, argv);

    engine::Log::setForced(o.log);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    engine::EngineConfig cfg;
    const bool screenshot = !o.screenshot.empty();
    cfg.headless = o.headless || screenshot;
    cfg.fixedStep = cfg.headless;
    cfg.seed = o.seed;
    cfg.dataDir = o.dataDir;
    cfg.assetDir = o.assets;
    engine::Engine::boot(cfg);
    // The phone's native SDK is not on the desktop: an in-process stand-in answers the game's bridge.
    vessim::native::PerlixStandIn::install();
    vessim::registerGameContent();
    const std::string scene = o.scene.empty() ? vessim::firstSceneName() : o.scene;
    if (!engine::SceneManager::loadSceneNow(scene)) {
        std::fprintf(stderr, "vessim: no scene named '%s'\n", scene.c_str());
        engine::Engine::shutdown();
        return 2;
    }

    if (screenshot) {
        const int rc = engine::render::runScreenshot(o.screenshot, o.frames.value_or(30));
        engine::Engine::quit();
        return rc;
    }

    bool windowed = false;
    if (!o.headless) {
        if (auto window = engine::render::createWindow()) {
            engine::render::install(std::move(window));
            engine::Audio::useMixerBackend();
            windowed = true;
        } else {
            std::fprintf(stderr, "vessim: no window could be opened; running headless\n");
        }
    }
    if (!windowed) engine::Audio::useRecordingBackend();

    int64_t frames = 0;
    auto last = std::chrono::steady_clock::now();
    while (!g_stop && !engine::Application::quitRequested() && !limitReached(o, frames)) {
        if (windowed) {
            engine::render::pollEvents([](const SDL_Event& e) {
                handleWindowEvent(e);
                engine::feedSdlEvent(e);
            });
            engine::syncSdlTextInput();
            const auto now = std::chrono::steady_clock::now();
            engine::Engine::tick(std::chrono::duration<float>(now - last).count());
            last = now;
        } else {
            engine::Engine::tick();
        }
        ++frames;
    }
    engine::Engine::quit();
    return 0;
}
