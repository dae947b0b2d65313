// The vessim program: command line, window or headless run, the frame loop.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <stdexcept>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include "Autoplay/Autoplay.h"
#include "App/GameContent.h"
#include "Autoplay/NightTestEntry.h"
#include "Autoplay/TutorialOverlayAnswer.h"
#include "WidgetProbe.h"
#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/render/RenderBackend.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Screen.h"
#include "engine/render/SdlEvents.h"
#include "native/perlix/PerlixStandIn.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/GameSetting.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/UiConstants.h"
#include "Kestrum/Utility/InitScript.h"
#include "Kestrum/Utility/SceneHelper.h"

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
    std::string device;
    std::vector<std::string> probes;
    std::string nightMode;
    bool log = false;
    std::optional<int> killAfterWrite;
    std::optional<int> killBeforeWrite;
    vessim::AutoplayOptions autoplay;
};

// The test option that kills the program at a chosen file write, as a phone kills a game in the
// background: with the same seed and N the kill lands at the same commit every time.
void killAtWrite(const Options& o) {
    if (!o.killAfterWrite && !o.killBeforeWrite) return;
    auto count = std::make_shared<int>(0);
    const std::optional<int> after = o.killAfterWrite, before = o.killBeforeWrite;
    engine::Prefs::setWriteObserver([count, after, before](engine::Prefs::WriteStage stage, const std::string&) {
        if (stage == engine::Prefs::WriteStage::Before) {
            ++*count;
            if (before && *count == *before) ::kill(::getpid(), SIGKILL);
        } else if (after && *count == *after) {
            ::kill(::getpid(), SIGKILL);
        }
    });
}

// Exit statuses: a run that ended well, one that failed (its final save, its screenshot), and a
// command line or start-up that could not be carried out.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kBadStart = 2;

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

// The desktop's screen saver follows the game's wish that the screen never sleeps.
void applyScreenSleep() {
    const bool neverSleep = engine::Application::screenNeverSleeps();
    if (neverSleep == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
        if (neverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
}

bool limitReached(const Options& o, int64_t frames, const vessim::AutoplayDriver* driver) {
    if (driver && driver->finished()) return true;
    if (o.frames && frames >= *o.frames) return true;
    if (o.seconds && engine::Time::unscaledTime() + 1e-4f >= *o.seconds) return true;
    return false;
}

const engine::SimulatedDevice* deviceNamed(const std::string& name) {
    for (const auto& d : engine::Screen::simulatedDevices())
        if (d.name == name) return &d;
    return nullptr;
}

std::string knownDevices() {
    std::string out;
    for (const auto& d : engine::Screen::simulatedDevices()) out += (out.empty() ? "" : ", ") + d.name;
    return out;
}

// The picture size of a window or screenshot: the 1080 x 1920 design (or the simulated device) at
// half size, a window no taller than the design's half.
struct PictureSize {
    int width = 540, height = 960;
};
PictureSize pictureSize(const engine::SimulatedDevice* device, bool window) {
    if (!device) return {};
    float scale = 0.5f;
    if (window) scale = std::min(scale, 960.f / static_cast<float>(device->height));
    return {static_cast<int>(std::lround(static_cast<float>(device->width) * scale)),
            static_cast<int>(std::lround(static_cast<float>(device->height) * scale))};
}

// One frame loop for the window and for headless runs: the window passes real time and keeps to
// the target frame rate; a headless run takes fixed steps as fast as it can.
void runFrames(const Options& o, bool windowed, const vessim::AutoplayDriver* driver) {
    engine::FramePacer pacer;
    int64_t frames = 0;
    auto last = std::chrono::steady_clock::now();
    while (!g_stop && !engine::render::displayLost() && !engine::Application::quitRequested() &&
           !limitReached(o, frames, driver)) {
        if (windowed) {
            engine::render::pollEvents([](const SDL_Event& e) {
                handleWindowEvent(e);
                engine::feedSdlEvent(e);
            });
            engine::syncSdlTextInput();
            applyScreenSleep();
            const auto now = std::chrono::steady_clock::now();
            engine::Engine::tick(std::chrono::duration<float>(now - last).count());
            last = now;
            pacer.wait();
        } else {
            engine::Engine::tick();
        }
        ++frames;
    }
}

// A normal quit; a final save that failed makes the whole run a failure.
int quitWith(int status) {
    const bool saved = engine::Engine::quit();
    return status != kOk ? status : saved ? kOk : kFailed;
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"Vessim: a night of base defence in a haunted citadel."};
    cli.add_flag("--headless", o.headless, "Run without a window (fixed 1/60 s steps)");
    cli.add_option("--frames", o.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", o.seconds, "Stop after S seconds of game time, counted from the program's start (the loading, home screen and "
                   "a night's preparation included)")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", o.seed, "Seed of the random generator (default: from entropy)");
    cli.add_option("--data-dir", o.dataDir, "Where saved progress lives (default: $XDG_DATA_HOME/vessim)");
    cli.add_option("--scene", o.scene, "Start in this scene instead of the first one");
    cli.add_option("--assets", o.assets, "The assets folder (default: next to the program, else the source tree)");
    auto* shot = cli.add_option("--screenshot", o.screenshot,
                                "Render offscreen, write a PNG after --frames N (default 30) and quit");
    cli.add_option("--device", o.device, "Pretend to be this phone or tablet (" + knownDevices() + ")");
    cli.add_option("--probe", o.probes,
                   "With --screenshot: print the place and main colour of this named widget in the picture")
        ->needs(shot);
    cli.add_flag("--log", o.log, "Write the engine's log to stderr");
    cli.add_option("--kill-after-write", o.killAfterWrite,
                   "Test option: kill the program (SIGKILL) right after its N-th write of saved progress")
        ->check(CLI::PositiveNumber);
    cli.add_option("--kill-before-write", o.killBeforeWrite,
                   "Test option: kill the program (SIGKILL) right before its N-th write of saved progress")
        ->check(CLI::PositiveNumber);
    cli.add_option("--autoplay", o.autoplay.mode, "Let the automated player play a run of this mode");
    // Stages and levels are counted from 1; CLI11's own positive check names a range from 0.
    const CLI::Validator countedFromOne(
        [](std::string& value) -> std::string {
            try {
                if (std::stoll(value) >= 1) return {};
            } catch (const std::exception&) {
            }
            return "'" + value + "' is not a number from 1 (the first is 1)";
        },
        "FROM 1");
    cli.add_option("--stage", o.autoplay.stage, "The stage the automated player plays (from 1)")->check(countedFromOne);
    cli.add_option("--level", o.autoplay.level, "The tower-defence level it plays (from 1)")->check(countedFromOne);
    cli.add_option("--difficulty", o.autoplay.difficulty, "The survivor-style difficulty it plays")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--ai-level", o.autoplay.aiLevel, "The night: how well the automated player plays (0-4)")
        ->check(CLI::Range(0, 4));
    cli.add_option("--skill", o.autoplay.skill,
                   "The day: the skill the automated player unlocks at its first level-up (a skill name, e.g. IceBolt)");
    cli.add_option("--night-mode", o.nightMode, "With --scene GameNight: play this night variant with its defaults")
        ->check(CLI::IsMember({"survival", "endless", "reaper"}));
    cli.add_option("--trace", o.autoplay.trace, "Write the automated run's events to this file as JSON lines");
    CLI11_PARSE(cli, argc, argv);

    const engine::SimulatedDevice* device = nullptr;
    if (!o.device.empty() && !(device = deviceNamed(o.device))) {
        std::fprintf(stderr, "vessim: no simulated device named '%s' (known: %s)\n", o.device.c_str(),
                     knownDevices().c_str());
        return kBadStart;
    }

    engine::Log::setForced(o.log);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    killAtWrite(o);
    engine::EngineConfig cfg;
    const bool screenshot = !o.screenshot.empty();
    cfg.headless = o.headless || screenshot;
    cfg.fixedStep = cfg.headless;
    cfg.seed = o.seed;
    cfg.dataDir = o.dataDir;
    cfg.assetDir = o.assets;
    engine::Engine::boot(cfg);
    if (device) engine::Screen::simulateDevice(device->name);
    // The phone's native SDK is not on the desktop: an in-process stand-in answers the game's bridge.
    vessim::native::PerlixStandIn::install();
    vessim::registerGameContent();
    std::unique_ptr<vessim::AutoplayDriver> driver;
    if (!o.autoplay.mode.empty()) {
        driver = vessim::makeAutoplay(o.autoplay.mode);
        if (!driver) {
            std::string known;
            for (const std::string& m : vessim::autoplayModes()) known += (known.empty() ? "" : ", ") + m;
            std::fprintf(stderr, "vessim: no automated player for '%s' (known: %s)\n", o.autoplay.mode.c_str(),
                         known.empty() ? "none yet" : known.c_str());
            engine::Engine::shutdown();
            return kBadStart;
        }
        // Every player but the first start's begins at a returning player's home screen; on a save
        // that has never been started it would wait on the story window until its cap.
        if (o.autoplay.mode != "home" && !GameSetting::hasPresentedTutorial()) {
            std::fprintf(stderr,
                         "vessim: the '%s' player starts from a returning player's save, and this one has never "
                         "been started; play its first start first: vessim --headless --autoplay home "
                         "--data-dir DIR\n",
                         o.autoplay.mode.c_str());
            engine::Engine::shutdown();
            return kBadStart;
        }
        o.autoplay.seed = o.seed;
        o.autoplay.seconds = o.seconds;
        if (!driver->start(o.autoplay)) {
            engine::Engine::shutdown();
            return kBadStart;
        }
    }
    const std::string scene = o.scene.empty() ? vessim::firstSceneName() : o.scene;
    const bool nightEntry = !driver && scene == SceneHelper::SCENE_GAME_NIGHT;
    // A scene entered directly skips the loading scene, which runs the stores' start-up (and finishes
    // a cut-off result): run here for every such entry, so each shows the player's own data and
    // saves over nothing it has not read.
    if (!driver && scene != vessim::firstSceneName()) InitScript::initHelpers();
    if (!o.nightMode.empty()) {
        VessimCitadelController::applyTestEntry(o.nightMode == "endless"  ? PlayMode::Endless
                                                : o.nightMode == "reaper" ? PlayMode::Reaper
                                                                          : PlayMode::Suvival);
    }
    // Its user walks to a bed by itself, so that a picture shows the night under way.
    if (nightEntry) vessim::placeNightTestEntryWalk();
    if (!driver && (scene == SceneHelper::SCENE_SURVIVOR || scene == SceneHelper::SCENE_TOWER_DEFENSE))
        vessim::placeTestEntryOverlayAnswer();
    // A scene entered directly skips the loading scene, which places the window layer: place it
    // here, so the scene's own windows (level-ups, pauses, results) can open.
    if (!driver && !o.scene.empty() && scene != vessim::firstSceneName() && !CanvasGlobal::instance() &&
        !engine::Resources::instantiate(std::string(UiConstants::PATH_CANVAS_GLOBAL)))
        std::fprintf(stderr, "vessim: the test entry has no window layer\n");
    if (!driver && !engine::SceneManager::loadSceneNow(scene)) {  // the scene manager has said which
        engine::Engine::shutdown();
        return kBadStart;
    }

    if (screenshot) {
        const PictureSize size = pictureSize(device, false);
        int status = engine::render::runScreenshot(o.screenshot, o.frames.value_or(30), size.width, size.height) == 0
                         ? kOk : kFailed;
        if (status == kOk && !o.probes.empty() && !vessim::app::probeWidgets(o.screenshot, o.probes)) status = kFailed;
        return quitWith(status);
    }

    bool windowed = false;
    if (!o.headless) {
        engine::render::WindowOptions window;
        const PictureSize size = pictureSize(device, true);
        window.width = size.width;
        window.height = size.height;
        if (auto backend = engine::render::createWindow(window)) {
            engine::render::install(std::move(backend));
            engine::Audio::useMixerBackend();
            windowed = true;
        } else {
            std::fprintf(stderr, "vessim: no window could be opened; running headless\n");
            engine::Engine::fallBackToHeadless();
        }
    }
    if (!windowed) engine::Audio::useRecordingBackend();

    runFrames(o, windowed, driver.get());
    // A lost display ends the run as a close does, but as a failure: the window was taken away.
    if (engine::render::displayLost()) {
        const bool saved = engine::Engine::quit();
        std::fprintf(stderr, saved ? "vessim: progress saved; quitting without the window\n"
                                   : "vessim: the final save failed; quitting without the window\n");
        return kFailed;
    }
    if (!driver) return quitWith(kOk);
    std::printf("%s\n", driver->resultLine().c_str());
    std::fflush(stdout);
    return quitWith(driver->finished() ? driver->status() : kFailed);
}
