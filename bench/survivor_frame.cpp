// A survivor-style frame under load: N live monsters chasing the hero (bodies, contacts with the
// hero and with a standing damage area around it), the run's clock, waves check, ground and HUD.
// The hero is immortal so that the run stays in play; the authored waves are off so that the
// monster count stays N.
//
// Arguments: monsters (N); skills (1: all eleven skills owned and firing, with damage that kills:
// the dead are replaced at the crowd's edge within the timed frame, their food is picked up and a
// level-up window is answered between two timed frames; the run fails without a kill); spread
// (0: the packed crowd, N monsters within 8 units of the hero whatever N; 1: a fixed density, the
// crowd's area growing with N as 500 monsters take the packed crowd's). Goals: at 500 a median
// under 1 ms without skills and 1.5 ms with them; at a fixed density 2000 monsters within 4x and
// 8000 within 16x the 500 figure; 2000 packed under 1 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "TimedFrames.h"
#include "App/GameContent.h"
#include "Game/Brakkan/AssetHolderSurvivor.h"
#include "Game/Brakkan/BrakkanHero.h"
#include "Game/Brakkan/HeroWeapons.h"
#include "Game/Brakkan/Monster.h"
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Game/Brakkan/SurvivorController.h"
#include "Game/Brakkan/SvvConstants.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Popup/PopupUpgradeSkill.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kPackedRadius = 8;
constexpr int kDensityMonsters = 500;
constexpr int32_t kSkillDamage = 4;

// Every skill owned and firing often, each hit taking a bat's 10 HP in a few.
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
        r.damage = kSkillDamage;
        r.interval = arms[i].interval;
        r.duration = arms[i].duration;
        r.range = arms[i].range;
        r.speed = arms[i].speed;
        r.goThroughCount = arms[i].goThrough;
        if (HeroSkillDirector* d = hero->directors[size_t(i)].get()) d->setData(r);
    }
}

// The crowd's radius: the packed crowd's whatever N, or growing with N at a fixed density.
float crowdRadius(int n, bool fixedDensity) {
    const float r = static_cast<float>(kPackedRadius);
    return fixedDensity ? r * std::sqrt(static_cast<float>(n) / static_cast<float>(kDensityMonsters)) : r;
}

void spawnBat(SurvivorController* c, engine::Vector3 at, float hp) {
    engine::GameObject* go = engine::Resources::instantiate("Survivor/Monster/Bat", c->monsterContainer.get()->gameObject());
    auto* m = go->getComponent<Monster>();
    if (hp > 0) m->hp = hp;
    m->placeAt(at);
}

bool levelUpOpen() {
    const PopupUpgradeSkill* window = PopupUpgradeSkill::instance();
    return window && !window->isPicked() && window->gameObject()->activeInHierarchy();
}

// The level-up window's answer, as a player taps it: a choice that leaves the armed skills as they
// are (health, range, speed) where there is one. Returns whether a window was answered.
bool answerLevelUp() {
    if (!levelUpOpen()) return false;
    PopupUpgradeSkill* window = PopupUpgradeSkill::instance();
    const auto& tracks = AssetHolderSurvivor::shared().listUpgradeAsset;
    ILvUpgradeSkill* chosen = nullptr;
    for (const auto& ref : window->listItem) {
        ILvUpgradeSkill* item = ref.get();
        if (!item || !item->gameObject()->activeInHierarchy() || item->trackIndex < 0 ||
            item->trackIndex >= static_cast<int32_t>(tracks.size()))
            continue;
        const SvvUpgradeType type = tracks[static_cast<size_t>(item->trackIndex)].type;
        const bool keepsSkills = type == SvvUpgradeType::HpLimit || type == SvvUpgradeType::HealHp ||
                                 type == SvvUpgradeType::PickupRange || type == SvvUpgradeType::Speed;
        if (!chosen || keepsSkills) chosen = item;
        if (keepsSkills) break;
    }
    window->pick(chosen);
    return chosen != nullptr;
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
    const bool skills = state.range(1) != 0;
    const bool fixedDensity = state.range(2) != 0;
    const float radius = crowdRadius(n, fixedDensity);
    // Without skills nothing may die; with them the bats keep their own HP and fall to the skills.
    const float hp = skills ? 0.f : 1e9f;
    for (int i = 0; i < n; ++i) {
        const float a = float(i) * 2.399963f, r = 1.f + (radius - 1.f) * std::sqrt(float(i) / float(n));
        spawnBat(c, {std::cos(a) * r, std::sin(a) * r, 0}, hp);
    }
    if (skills) armAllSkills(hero);
    engine::Transform* container = c->monsterContainer.get();
    // The dead are replaced at the crowd's edge, on a turning angle, so that the crowd stays N.
    float respawnAngle = 0;
    const auto refill = [&] {
        const engine::Vector3 at = hero->transform()->position();
        for (size_t alive = container->children().size(); alive < static_cast<size_t>(n); ++alive) {
            respawnAngle += 2.399963f;
            spawnBat(c, {at.x + std::cos(respawnAngle) * radius, at.y + std::sin(respawnAngle) * radius, 0}, hp);
        }
    };
    // Frames the run stands still behind its level-up window are played, untimed, until it goes on.
    const auto keepPlaying = [&] {
        for (int frames = 0; frames < 600 && (c->isPausing() || answerLevelUp()); ++frames) engine::Engine::tick();
    };
    for (int i = 0; i < 30; ++i) {
        engine::Engine::tick();
        if (skills) {
            refill();
            keepPlaying();
        }
    }
    const int32_t killsBefore = c->killedCount();
    const double pausedShare = bench::timeFrames(
        state, [c] { return c->elapsedTime(); },
        [&] {
            if (skills) refill();
        },
        [&] { return skills && (c->isPausing() || levelUpOpen()); }, keepPlaying);
    state.counters["monsters"] = double(container->children().size());
    state.counters["kills"] = c->killedCount() - killsBefore;
    state.counters["paused_share"] = pausedShare;
    if (skills && c->killedCount() == killsBefore) state.SkipWithError("the skills killed nothing while the frames were timed");
    engine::Engine::shutdown();
    AssetHolderSurvivor::shared().listMonsterWaveAsset = waves;
}
BENCHMARK(BM_SurvivorFrame)
    ->ArgNames({"monsters", "skills", "spread"})
    ->Args({500, 0, 0})
    ->Args({2000, 0, 0})
    ->Args({8000, 0, 0})
    ->Args({500, 0, 1})
    ->Args({2000, 0, 1})
    ->Args({8000, 0, 1})
    ->Args({500, 1, 0})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(180)  // 3 s of chase: the fixed-density crowd is still spread when it ends
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
