// The day mode's frame under load: 60 enemies on the field and five skills firing at them
// (ArcaneMissile's five-missile fans bursting into explosions, IceBolt, LightningChain, Meteorite and
// FlameSphere), with their hits, numbers and contacts; and a whole first stage played headless, as
// a multiple of real time.
//
// BM_DayFrame60Enemies times frames in which the day clock runs: a level-up pick or a boss wheel
// that opens is closed between two timed frames, the way a player would answer it, so that the run
// never idles behind a window. Its counters give the share of timed frames the clock stood still
// (paused_share) and the day seconds played; it fails when the clock did not move or the run ended.
#include <benchmark/benchmark.h>

#include <vector>

#include "ModeBoot.h"
#include "TimedFrames.h"
#include "Game/Day/Enemy.h"
#include "Records/EnemyAsset.h"
#include "Records/EnemyDatabase.h"
#include "Game/Day/GameController.h"
#include "Game/Day/Hero.h"
#include "Records/SkillAsset/SkillEnums.h"
#include "Game/Day/SkillDirector/ArcaneMissile.h"
#include "engine/core/Core.h"

namespace {

// ArcaneMissile and four skills of other kinds: travelling bolts, a chain, falling meteors and
// orbiting spheres.
const std::vector<HeroSkillId> FIVE_SKILLS = {HeroSkillId::ArcaneMissile, HeroSkillId::IceBolt, HeroSkillId::LightningChain,
                                              HeroSkillId::Meteorite, HeroSkillId::FlameSphere};

void BM_DayFrame60Enemies(benchmark::State& state) {
    GameController* c = bench::bootDay("vessim-bench-day", true, FIVE_SKILLS);
    if (!c) {
        state.SkipWithError("the day scene did not start");
        engine::Engine::shutdown();
        return;
    }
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
    Hero* hero = Hero::instance();
    std::vector<SkillDirector*> directors;
    for (HeroSkillId id : FIVE_SKILLS)
        if (SkillDirector* skill = hero ? hero->getSkillDirector(id) : nullptr; skill && skill->isUnlocked())
            directors.push_back(skill);
    if (directors.size() != FIVE_SKILLS.size()) {
        state.SkipWithError("the day run does not have the five skills it is meant to fire");
        engine::Engine::shutdown();
        return;
    }
    // Answers the windows that hold the run, as a player would, so that every frame plays.
    const auto keepPlaying = [c] {
        while (c->isUpgradePickOpen()) c->onUpgradePickClosed();
        while (c->openBossWheelCount() > 0) c->onBossWheelClosed();
    };
    for (int i = 0; i < 180; ++i) {  // pools filled, the field busy
        engine::Engine::tick();
        keepPlaying();
    }
    const float clockBefore = c->time();
    std::vector<int32_t> shotsBefore;
    for (const SkillDirector* s : directors) shotsBefore.push_back(s->shotCount());
    const double pausedShare = bench::timeFrames(
        state, [c] { return c->time(); }, [] {},
        [c] { return c->isUpgradePickOpen() || c->openBossWheelCount() > 0; }, keepPlaying);
    state.counters["enemies"] = static_cast<double>(c->listEnemy().size());
    int32_t shots = 0, silent = 0;
    for (size_t i = 0; i < directors.size(); ++i) {
        const int32_t fired = directors[i]->shotCount() - shotsBefore[i];
        shots += fired;
        silent += fired > 0 ? 0 : 1;
    }
    state.counters["skills"] = static_cast<double>(directors.size());
    state.counters["shots"] = shots;
    state.counters["paused_share"] = pausedShare;
    state.counters["day_s"] = c->time() - clockBefore;
    if (c->isGameEnded()) state.SkipWithError("the day run ended while it was timed");
    else if (silent > 0) state.SkipWithError("a skill of the five did not fire while the frames were timed");
    else if (!(c->time() > clockBefore)) state.SkipWithError("the day clock did not move: the frames timed were paused");
    engine::Engine::shutdown();
}
// 10 s of day time a repetition: long enough for every skill to fire many times, short enough
// that the stage's own waves do not break the wall.
BENCHMARK(BM_DayFrame60Enemies)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DayStage1(benchmark::State& state) {
    double gameSeconds = 0;
    for (auto _ : state) {
        GameController* c = bench::bootDay("vessim-bench-day", true);
        if (!c) {
            engine::Engine::shutdown();
            state.SkipWithError("the day scene did not start");
            break;
        }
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
