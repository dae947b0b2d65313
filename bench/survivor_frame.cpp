// A survivor-style frame under load: N live monsters chasing the hero (bodies, contacts with the
// hero and with a standing damage area around it), the run's clock, waves check, ground and HUD.
// The hero is immortal so that the run stays in play; the authored waves are off so that the
// monster count stays N. Arg = live monsters; the goal at 500 is a median under 1 ms.
// BM_SurvivorFrameAllSkills: the same crowd with all eleven skills owned and firing (goal at 500:
// a median under 1.5 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "App/GameContent.h"
#include "Game/Brakkan/AssetHolderSurvivor.h"
#include "Game/Brakkan/BrakkanHero.h"
#include "Game/Brakkan/HeroWeapons.h"
#include "Game/Brakkan/Monster.h"
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Game/Brakkan/SvvConstants.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Every skill owned, firing often, each hit too weak to thin the crowd.
void armAllSkills(BrakkanHero* hero) {
    struct Arm {
        int32_t count;
        float interval, duration, range, speed;
        int32_t goThrough;
    };
    const Arm arms[SVV_SKILL_COUNT] = {
        {3, 1.0f, 0, 2.0f, 0, 0},  {1, 1.0f, 0, 0, 0, 0},    {3, 1.5f, 0, 0, 0, 2},   {4, 0, 0, 1.6f, 150, 0},
        {1, 2.0f, 0, 2.5f, 0, 0},  {1, 3.0f, 1, 3.0f, 0, 0}, {2, 3.0f, 2, 2.0f, 0, 0}, {4, 1.5f, 0, 0, 0, 1},
        {4, 2.0f, 1, 0, 0, 0},     {1, 2.0f, 1, 5.0f, 0, 0}, {2, 2.0f, 0, 3.0f, 0, 0}};
    for (int32_t i = 0; i < SVV_SKILL_COUNT; ++i) {
        HeroSkill r;
        r.kind = skillTypeAt(i);
        r.count = arms[i].count;
        r.damage = 0.001f;
        r.interval = arms[i].interval;
        r.duration = arms[i].duration;
        r.range = arms[i].range;
        r.speed = arms[i].speed;
        r.goThroughCount = arms[i].goThrough;
        if (HeroSkillDirector* d = hero->directors[size_t(i)].get()) d->setData(r);
    }
}

void BM_SurvivorFrame(benchmark::State& state) {
    engine::EngineConfig cfg;
    cfg.dataDir = std::filesystem::temp_directory_path() / "vessim-bench-survivor";
    cfg.seed = 1;
    engine::Engine::boot(cfg);
    vessim::registerGameContent();
    const auto waves = AssetHolderSurvivor::shared().listMonsterWaveAsset;
    AssetHolderSurvivor::shared().listMonsterWaveAsset.clear();
    engine::SceneManager::loadSceneNow(SceneHelper::SCENE_SURVIVOR);
    engine::Engine::tick();
    SurvivorController* c = SurvivorController::instance();
    BrakkanHero* hero = BrakkanHero::instance();
    hero->upgradeSkill({SvvUpgradeType::ImmortalShield, 1e9f, {}});
    // A standing damage area around the hero, weak enough that the crowd lives on.
    engine::GameObject* area = engine::GameObject::create("Area", hero->gameObject());
    area->setTag(SurvivorController::TAG_HERO_WEAPON);
    area->setLayer(SvvLayer::WEAPON);
    area->addComponent<engine::CircleCollider2D>()->setIsTrigger(true);
    area->getComponent<engine::CircleCollider2D>()->setRadius(1.5f);
    area->addComponent<DamagePerSecond>()->setDamage(0.001f);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = engine::Resources::instantiate("Survivor/Monster/Bat", c->monsterContainer.get()->gameObject());
        auto* m = go->getComponent<Monster>();
        m->hp = 1e9f;
        const float a = float(i) * 2.399963f, r = 1.f + 7.f * std::sqrt(float(i) / float(n));
        m->placeAt({std::cos(a) * r, std::sin(a) * r, 0});
    }
    if (state.range(1) != 0) armAllSkills(hero);
    for (int i = 0; i < 30; ++i) engine::Engine::tick();
    for (auto _ : state) engine::Engine::tick();
    state.counters["monsters"] = double(c->monsterContainer.get()->children().size());
    engine::Engine::shutdown();
    AssetHolderSurvivor::shared().listMonsterWaveAsset = waves;
}
BENCHMARK(BM_SurvivorFrame)->ArgNames({"monsters", "skills"})->Args({500, 0})->Args({2000, 0})->Args({8000, 0})->Args({500, 1})->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
