// The cost of one frame of a night on the largest map (27 x 27 cells, 16 rooms), every free tile
// holding an item (each subscribes to the night clock's per-frame callback), and 30 more
// subscribers on that callback, as monsters subscribe:
//   BM_NightFrame       the whole engine frame of the night scene (updates, routines, physics,
//                       path requests, the null renderer's pass);
//   BM_NightClockFrame  the night's own per-frame work: the clock step and its 30 subscribers.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iterator>

#include "App/GameContent.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Core.h"
#include "engine/core/Scene.h"

namespace {

constexpr int32_t LARGEST_MAP = 25;
constexpr int SUBSCRIBERS = 30;

float sink = 0.f;

// Items that stand on a tile without an owner's wallet behind them.
constexpr RoomItemType ITEMS[] = {RoomItemType::EnergyTower, RoomItemType::RepairStation, RoomItemType::Compass,
                                  RoomItemType::Mirror, RoomItemType::Refrig, RoomItemType::Torch};

void buildEveryTile() {
    size_t next = 0;
    for (const engine::Ref<Room>& room : VessimCitadelController::gameplayMap()->listRoom)
        for (const engine::Ref<RoomTile>& tile : room->listTile)
            if (tile && tile->isEmpty()) tile->initItem(nullptr, ITEMS[next++ % std::size(ITEMS)], 0);
}

VessimCitadelController* bootNight() {
    engine::EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() / "vessim-bench-night";
    cfg.seed = 1;
    engine::Engine::boot(cfg);
    vessim::registerGameContent();
    VessimCitadelController::playMode = PlayMode::Suvival;
    VessimCitadelController::gameplayMapId = LARGEST_MAP;
    VessimCitadelController::mainPlayerId = 1;
    VessimCitadelController::listBotPlayerId.clear();
    engine::SceneManager::loadSceneNow(SceneHelper::SCENE_GAME_NIGHT);
    VessimCitadelController* night = VessimCitadelController::instance();
    if (!night || !VessimCitadelController::gameplayMap()) return nullptr;
    engine::Engine::tick();  // the rooms place their doors and beds
    buildEveryTile();
    for (int i = 0; i < SUBSCRIBERS; ++i)
        night->onGameplayFrame().add([] { sink += VessimCitadelController::deltaTimeGetter()(); });
    // Past the preparation: the clock runs.
    while (night->elapsedTime() <= 0.f) engine::Engine::tick();
    return night;
}

void BM_NightFrame(benchmark::State& state) {
    if (!bootNight()) {
        state.SkipWithError("the night scene did not start");
        engine::Engine::shutdown();
        return;
    }
    for (auto _ : state) engine::Engine::tick();
    benchmark::DoNotOptimize(sink);
    engine::Engine::shutdown();
}
BENCHMARK(BM_NightFrame)->Unit(benchmark::kMicrosecond);

void BM_NightClockFrame(benchmark::State& state) {
    VessimCitadelController* night = bootNight();
    if (!night) {
        state.SkipWithError("the night scene did not start");
        engine::Engine::shutdown();
        return;
    }
    for (auto _ : state) night->onGameplayFrame().emit();
    state.SetItemsProcessed(state.iterations() * SUBSCRIBERS);
    benchmark::DoNotOptimize(sink);
    engine::Engine::shutdown();
}
BENCHMARK(BM_NightClockFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
