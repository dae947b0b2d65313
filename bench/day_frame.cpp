// The day mode's frame under load: 60 enemies on the field, ArcaneMissile firing five-missile fans
// that burst into explosions, with their hits, numbers and contacts; and a whole first stage
// played headless, as a multiple of real time.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "App/GameContent.h"
#include "Game/Enemy.h"
#include "Game/EnemyAsset.h"
#include "Game/GameController.h"
#include "Game/Hero.h"
#include "Game/SkillDirector/ArcaneMissile.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Core.h"

namespace {

void bootDay() {
    engine::EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() / "vessim-bench-day";
    cfg.headless = true;
    cfg.fixedStep = true;
    cfg.seed = 1;
    engine::Engine::boot(cfg);
    vessim::registerGameContent();
    GameController::stageIndex = 0;
    engine::SceneManager::loadSceneNow(SceneHelper::SCENE_GAME_DAY);
    engine::Engine::runSeconds(1.2f);
}

void BM_DayFrame60Enemies(benchmark::State& state) {
    bootDay();
    GameController* c = GameController::instance();
    EnemyAsset sturdy = *EnemyDatabase::find(1);
    sturdy.hp = 100000000;
    sturdy.movementSpeed = 0;
    for (int i = 0; i < 60; ++i) {
        Enemy* e = c->getEnemyPooler(1)->pullCastedObjectNSetPosition<Enemy>({-3.6f + 0.72f * (i % 11), 0.2f + 0.9f * (i / 11), 0},
                                                                            true);
        e->setData(sturdy);
        c->addEnemyToListAll(e);
    }
    ArcaneMissileDirector* d = ArcaneMissileDirector::instance();
    SkillUpgradeAsset fan;
    fan.id = ArcaneMissileDirector::UPGRADE_FAN_A;
    for (int i = 0; i < 4; ++i) d->applyUpgrade(fan);
    SkillUpgradeAsset burst;
    burst.id = ArcaneMissileDirector::UPGRADE_BURST;
    d->applyUpgrade(burst);
    d->projectileAsset()->rangeDamage = 10;
    d->explosionAsset()->damageRange = 0.6f;
    d->explosionAsset()->explosionDuration = 0.3f;
    d->projectileAsset()->cooldown = 0.1f;
    engine::Engine::runSeconds(3.f);  // pools filled, the field busy
    for (auto _ : state) engine::Engine::tick();
    state.counters["enemies"] = static_cast<double>(c->listEnemy().size());
    state.counters["shots"] = d->shotCount();
    engine::Engine::shutdown();
}
BENCHMARK(BM_DayFrame60Enemies)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DayStage1(benchmark::State& state) {
    double gameSeconds = 0;
    for (auto _ : state) {
        bootDay();
        GameController* c = GameController::instance();
        while (!c->hasFinishedResult() && c->time() < 300) {
            engine::Engine::tick();
            if (c->isUpgradePickOpen()) c->onUpgradePickClosed();
        }
        gameSeconds += c->time();
        engine::Engine::shutdown();
    }
    state.counters["game_s_per_run"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["x_real_time"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DayStage1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
