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
#include "engine/core/Core.h"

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
    bool log = false;
};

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
    cli.add_flag("--log", o.log, "Write the engine's log to stderr");
    CLI11_PARSE(cli, argc, argv);

    engine::Log::setForced(o.log);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    engine::EngineConfig cfg;
    cfg.headless = o.headless;
    cfg.fixedStep = o.headless;
    cfg.seed = o.seed;
    cfg.dataDir = o.dataDir;
    cfg.assetDir = o.assets;
    engine::Engine::boot(cfg);
    vessim::registerGameContent();
    const std::string scene = o.scene.empty() ? vessim::firstSceneName() : o.scene;
    if (!engine::SceneManager::loadSceneNow(scene)) {
        std::fprintf(stderr, "vessim: no scene named '%s'\n", scene.c_str());
        engine::Engine::shutdown();
        return 2;
    }

    if (!o.headless) {
        std::fprintf(stderr, "vessim: the window is not available yet; running headless\n");
    }
    int64_t frames = 0;
    while (!g_stop && !engine::Application::quitRequested() && !limitReached(o, frames)) {
        engine::Engine::tick();
        ++frames;
    }
    engine::Engine::quit();
    return 0;
}
