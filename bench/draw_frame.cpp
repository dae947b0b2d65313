// The cost of drawing: one whole engine frame with the offscreen backend painting every sprite,
// text and shape into a 540 x 960 picture (the other benches draw nothing):
//   BM_DrawNightFrame   a night in progress on the largest map, every free tile holding an item;
//   BM_DrawDayFrame     a day run with five skills firing at a field of enemies.
// Each fails when the game clock stood still while it was measured (a paused frame draws a still
// picture and would flatter the figure).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "ModeBoot.h"
#include "Game/Day/Enemy.h"
#include "Records/EnemyAsset.h"
#include "Records/EnemyDatabase.h"
#include "Game/Day/GameController.h"
#include "Records/SkillAsset/SkillEnums.h"
#include "Game/Night/VessimCitadelController.h"
#include "engine/core/Core.h"
#include "engine/render/RenderBackend.h"

namespace {

constexpr int WIDTH = 540, HEIGHT = 960;

bool drawOffscreen() {
    auto backend = engine::render::createOffscreen(WIDTH, HEIGHT);
    if (!backend) return false;
    engine::render::install(std::move(backend));
    return true;
}

void BM_DrawNightFrame(benchmark::State& state) {
    VessimCitadelController* night = bench::bootNight("vessim-bench-draw-night", true);
    if (!night || !drawOffscreen()) {
        state.SkipWithError("the night scene did not start offscreen");
        engine::Engine::shutdown();
        return;
    }
    // Past the preparation, monsters out (a bounded wait: a night that never starts is reported).
    for (int i = 0; i < 60 * 120 && night->elapsedTime() <= 1.f; ++i) engine::Engine::tick();
    const float before = night->elapsedTime();
    for (auto _ : state) engine::Engine::tick();
    if (night->elapsedTime() <= before) state.SkipWithError("the night's clock stood still: the frames were paused");
    state.counters["game_s"] = night->elapsedTime() - before;
    engine::Engine::shutdown();
}
BENCHMARK(BM_DrawNightFrame)->Unit(benchmark::kMicrosecond)->Iterations(120)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_DrawDayFrame(benchmark::State& state) {
    GameController* c = bench::bootDay("vessim-bench-draw-day", true,
                                       {HeroSkillId::ArcaneMissile, HeroSkillId::FlameSphere, HeroSkillId::IceBolt,
                                        HeroSkillId::LightningStrike, HeroSkillId::Tornado});
    if (!c || !drawOffscreen()) {
        state.SkipWithError("the day scene did not start offscreen");
        engine::Engine::shutdown();
        return;
    }
    EnemyAsset sturdy = *EnemyDatabase::find(1);
    sturdy.hp = 100000000;
    sturdy.movementSpeed = 0;
    for (int i = 0; i < 40; ++i) {
        Enemy* e = c->getEnemyPooler(1)->pullCastedObjectNSetPosition<Enemy>({-3.6f + 0.72f * (i % 11), 0.6f + 0.9f * (i / 11), 0},
                                                                            true);
        e->setData(sturdy);
        c->addEnemyToListAll(e);
    }
    engine::Engine::runSeconds(3.f);  // every skill has fired
    const float before = c->time();
    for (auto _ : state) {
        engine::Engine::tick();
        if (c->isUpgradePickOpen()) c->onUpgradePickClosed();
    }
    if (c->time() <= before) state.SkipWithError("the day's clock stood still: the frames were paused");
    state.counters["game_s"] = c->time() - before;
    engine::Engine::shutdown();
}
BENCHMARK(BM_DrawDayFrame)->Unit(benchmark::kMicrosecond)->Iterations(120)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
