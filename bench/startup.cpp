// The start of the game, headless, as a returning player's device starts it:
//   BM_StartToHome  from the engine's boot to the first frame of the home scene, with the loading
//                   scene's waits on simulated time (fixed steps); the counter gives the frames it
//                   took. Goal: under 100 ms of wall time.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Autoplay/Autoplay.h"
#include "App/GameContent.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Core.h"
#include "native/perlix/PerlixStandIn.h"

namespace {

constexpr int FRAME_CAP = 60 * 30;

// A returning player's data directory: the first start and the first home visit, played by the home
// driver and saved, once per process.
const std::filesystem::path& returningPlayer() {
    static const std::filesystem::path saved = [] {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vessim-bench-startup-home";
        std::filesystem::remove_all(dir);
        engine::EngineConfig cfg;
        cfg.dataDir = dir;
        cfg.seed = 1;
        cfg.headless = true;
        cfg.fixedStep = true;
        engine::Engine::boot(cfg);
        vessim::native::PerlixStandIn::install();
        vessim::registerGameContent();
        if (auto home = vessim::makeAutoplay("home")) {
            vessim::AutoplayOptions options;
            options.mode = "home";
            if (home->start(options))
                for (int i = 0; i < 60 * 90 && !home->finished(); ++i) engine::Engine::tick();
        }
        engine::Engine::quit();
        return dir;
    }();
    return saved;
}

void BM_StartToHome(benchmark::State& state) {
    const std::filesystem::path& saved = returningPlayer();
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "vessim-bench-startup";
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        std::filesystem::copy(saved, data, std::filesystem::copy_options::recursive);
        state.ResumeTiming();
        engine::EngineConfig cfg;
        cfg.dataDir = data;
        cfg.seed = 1;
        cfg.headless = true;
        cfg.fixedStep = true;
        engine::Engine::boot(cfg);
        vessim::native::PerlixStandIn::install();
        vessim::registerGameContent();
        engine::SceneManager::loadSceneNow(vessim::firstSceneName());
        int n = 0;
        while (engine::SceneManager::activeSceneName() != SceneHelper::SCENE_HOME && n < FRAME_CAP) {
            engine::Engine::tick();
            ++n;
        }
        engine::Engine::tick();  // the home scene's first frame
        state.PauseTiming();
        frames += n + 1;
        if (engine::SceneManager::activeSceneName() != SceneHelper::SCENE_HOME) state.SkipWithError("home never came");
        engine::Engine::shutdown();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartToHome)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
