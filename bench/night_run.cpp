// Whole survival nights, headless, as the automated player plays them:
//   BM_NightRun      one night of stage 8 as the automated player takes it and wins it at dawn
//                    (the highest stage the bench's save wins on the run's seed): from the loading
//                    screen through home and the ready window, the night's preparation and length,
//                    the result and its confirm back home. It fails unless the night is won at dawn
//                    with the night clock at the stage's duration; the counters give that clock,
//                    the duration, the engine frames, the time per frame and the night clock as a
//                    multiple of the time it took (x_real_time), times being the thread's CPU time;
//   BM_NightBusyFrame  one engine frame of a night under load: 6 survivors (the player and the five
//                    bots of stage 5), 30 built items and 3 monsters alive, taken mid-night from a
//                    played run;
//   BM_NightBusyFrame16  the same on the largest map, whose night holds 16 survivors: the stress
//                    figure.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

#include "Autoplay/Autoplay.h"
#include "Helper/NightRecordLoader.h"
#include "App/GameContent.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "engine/core/Core.h"

namespace {

constexpr int32_t BENCH_STAGE = 8;
constexpr uint64_t BENCH_SEED = 1;
constexpr int64_t FRAME_CAP = 60 * 60 * 15;  // 15 minutes of fixed steps
constexpr int BUSY_ITEMS = 30;
constexpr size_t BUSY_MONSTERS = 3;
// The stages whose nights hold 6 and 16 survivors (the player and the stage's bots).
constexpr int32_t BUSY_MAP = 5;
constexpr size_t BUSY_SURVIVORS = 6;
constexpr int32_t CROWDED_MAP = 25;
constexpr size_t CROWDED_SURVIVORS = 16;

// Items that stand on a tile without an owner's wallet behind them.
constexpr RoomItemType ITEMS[] = {RoomItemType::EnergyTower, RoomItemType::RepairStation, RoomItemType::Compass,
                                  RoomItemType::Mirror, RoomItemType::Refrig, RoomItemType::Torch};

// This process's own folder for its saved data, made afresh and removed at exit: two benches
// run side by side never share, or remove, each other's data.
class OwnFolder {
public:
    OwnFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vessim-bench-night-XXXXXX").string();
        if (const char* made = ::mkdtemp(pattern.data())) path_ = made;
    }
    ~OwnFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& ownFolder() {
    static const OwnFolder folder;
    return folder.path();
}

// A returning player's data directory: the first start and the first home visit played by the
// home driver and saved, once per process; each run starts from a copy of it.
const std::filesystem::path& returningPlayer() {
    static const std::filesystem::path saved = [] {
        const std::filesystem::path dir = ownFolder() / "home";
        std::filesystem::remove_all(dir);
        engine::EngineConfig cfg;
        cfg.dataDir = dir;
        cfg.seed = 1;
        cfg.headless = true;
        cfg.fixedStep = true;
        engine::Engine::boot(cfg);
        vessim::registerGameContent();
        if (auto home = vessim::makeAutoplay("home")) {
            vessim::AutoplayOptions options;
            options.mode = "home";
            options.seconds = 90.f;  // the first start only: the driver stops as the story enters night 1
            if (home->start(options))
                for (int i = 0; i < 60 * 90 && !home->finished(); ++i) engine::Engine::tick();
        }
        engine::Engine::quit();
        return dir;
    }();
    return saved;
}

std::unique_ptr<vessim::AutoplayDriver> bootRun(int32_t stage, uint64_t seed) {
    if (ownFolder().empty()) return nullptr;  // no folder of its own could be made
    const std::filesystem::path& saved = returningPlayer();
    engine::EngineConfig cfg;
    cfg.dataDir = ownFolder() / "run";
    std::filesystem::remove_all(cfg.dataDir);
    std::filesystem::copy(saved, cfg.dataDir, std::filesystem::copy_options::recursive);
    cfg.seed = seed;
    cfg.headless = true;
    cfg.fixedStep = true;
    engine::Engine::boot(cfg);
    vessim::registerGameContent();
    auto driver = vessim::makeAutoplay("night");
    vessim::AutoplayOptions options;
    options.mode = "night";
    options.stage = stage;
    options.aiLevel = 1;
    options.seed = seed;
    if (!driver || !driver->start(options)) return nullptr;
    return driver;
}

// The thread's CPU time: a busy machine's other processes do not count.
double cpuNow() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// A string or number field of the automated player's one-line JSON result, as its text.
std::string resultField(const std::string& line, const std::string& key) {
    const std::string tag = "\"" + key + "\":";
    const size_t at = line.find(tag);
    if (at == std::string::npos) return {};
    size_t from = at + tag.size(), to = from;
    if (from < line.size() && line[from] == '"') {
        to = line.find('"', ++from);
        return to == std::string::npos ? std::string() : line.substr(from, to - from);
    }
    while (to < line.size() && line[to] != ',' && line[to] != '}') ++to;
    return line.substr(from, to - from);
}

void BM_NightRun(benchmark::State& state) {
    double dawn = 0, frames = 0, seconds = 0;
    double duration = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto driver = bootRun(BENCH_STAGE, BENCH_SEED);
        const auto stage = NightRecordLoader::getStageAssetNight(BENCH_STAGE);
        if (!driver || !stage) {
            state.SkipWithError("the night could not start");
            engine::Engine::shutdown();
            return;
        }
        duration = stage->duration;
        state.ResumeTiming();
        const double begin = cpuNow();
        int64_t n = 0;
        float dawnClock = -1;  // the night clock on the frame the night ended at dawn
        while (!driver->finished() && n < FRAME_CAP) {
            engine::Engine::tick();
            ++n;
            if (dawnClock < 0)
                if (const VessimCitadelController* night = VessimCitadelController::instance();
                    night && night->gameState() == GameStateVessim::Ended && night->timeleftForDawn() <= 0)
                    dawnClock = night->elapsedTime();
        }
        seconds += cpuNow() - begin;
        state.PauseTiming();
        frames += static_cast<double>(n);
        dawn += dawnClock;
        const std::string line = driver->resultLine();
        const bool won = resultField(line, "result") == "Win" && resultField(line, "reason") == "Timeup";
        engine::Engine::shutdown();
        // Dawn comes on the first clock frame at or past the duration.
        if (!won || !(dawnClock >= duration && dawnClock < duration + 0.1)) {
            state.SkipWithError(("the night was not won at dawn: " + line.substr(0, 160)).c_str());
            return;
        }
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["nightClock"] = dawn / runs;
    state.counters["duration"] = duration;
    state.counters["frames"] = frames / runs;
    state.counters["usPerFrame"] = frames > 0 ? seconds * 1e6 / frames : 0;
    state.counters["x_real_time"] = seconds > 0 ? dawn / seconds : 0;
}
BENCHMARK(BM_NightRun)->Unit(benchmark::kMillisecond)->Iterations(3);

size_t aliveSurvivors(const VessimCitadelController& night) {
    size_t n = 0;
    for (const auto& p : night.listPlayer()) n += p ? 1 : 0;
    return n;
}

// Returns how many it placed.
int fillItems(int count) {
    size_t next = 0;
    int placed = 0;
    for (const engine::Ref<Room>& room : VessimCitadelController::gameplayMap()->listRoom)
        for (const engine::Ref<RoomTile>& tile : room->listTile)
            if (count > 0 && tile && tile->isEmpty() && !room->isBroken()) {
                tile->initItem(nullptr, ITEMS[next++ % std::size(ITEMS)], 0);
                --count;
                ++placed;
            }
    return placed;
}

void busyFrame(benchmark::State& state, int32_t map, size_t survivors) {
    auto driver = bootRun(map, 3);
    VessimCitadelController* night = nullptr;
    // Play on until the night has its monsters out and its survivors in bed.
    for (int64_t n = 0; n < FRAME_CAP && driver && !driver->finished(); ++n) {
        engine::Engine::tick();
        night = VessimCitadelController::instance();
        if (night && night->listBossAlive().size() >= 1 && night->elapsedTime() > 5.f) break;
    }
    if (!night || !VessimCitadelController::gameplayMap()) {
        state.SkipWithError("the night did not get going");
        engine::Engine::shutdown();
        return;
    }
    state.counters["items"] = fillItems(BUSY_ITEMS);
    while (night->listBossAlive().size() < BUSY_MONSTERS) {
        if (!night->spawnBoss(1 + static_cast<int32_t>(night->listBossAlive().size() % 3), 1)) break;
    }
    state.counters["survivors"] = static_cast<double>(aliveSurvivors(*night));
    state.counters["monsters"] = static_cast<double>(night->listBossAlive().size());
    if (aliveSurvivors(*night) != survivors) {
        state.SkipWithError("the night does not hold the survivors it is meant to");
        engine::Engine::shutdown();
        return;
    }
    for (auto _ : state) engine::Engine::tick();
    state.counters["survivorsAfter"] = static_cast<double>(aliveSurvivors(*night));
    if (aliveSurvivors(*night) < survivors) state.counters["fewSurvivors"] = 1;
    engine::Engine::shutdown();
}

void BM_NightBusyFrame(benchmark::State& state) { busyFrame(state, BUSY_MAP, BUSY_SURVIVORS); }
void BM_NightBusyFrame16(benchmark::State& state) { busyFrame(state, CROWDED_MAP, CROWDED_SURVIVORS); }
BENCHMARK(BM_NightBusyFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_NightBusyFrame16)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
