// The automated player of the day mode (`--autoplay day --stage N`). It starts the game as a
// person does (the loading screen), enters the day stage through the game entry, and then answers
// the run's windows as their buttons would: at each level-up it takes the first upgrade the pick
// offers (Hero::upgradeSkill, then the pick's on-closed action), and it closes each boss wheel.
// The hero's skills fire on their own. The run ends with the stage's result.
//
// It checks as it goes: the wall's points stay within their bounds, one result per run, the day
// clock and the enemies stand still while the run is paused.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/Autoplay.h"
#include "App/DayAutoplay.h"
#include "Game/Enemy.h"
#include "Game/GameController.h"
#include "Game/Hero.h"
#include "Game/Wall.h"
#include "Helper/GameplayHelper.h"
#include "Helper/MagicBookHelper.h"
#include "Kestrum/UI/LoadingScene.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "engine/core/Core.h"

namespace vessim {
namespace {

constexpr int kAnswerFrames = 30;  // a person reads a window for half a second before answering

struct DayReport {
    int32_t stage = 1;
    bool entered = false;
    bool done = false;
    std::string result = "None";
    int32_t wavesReached = 0;
    int32_t totalWaves = 0;
    int32_t kills = 0;
    int32_t wallHp = 0;
    int32_t wallMaxHp = 0;
    float seconds = 0;
    std::vector<int32_t> picks;
    int32_t bossWheels = 0;
    nlohmann::json rewards = nlohmann::json::array();
    std::vector<std::string> broken;  // invariants that failed
    std::unique_ptr<std::ofstream> trace;

    void event(const nlohmann::json& e) {
        if (trace && *trace) *trace << e.dump() << '\n';
    }
    void fail(const std::string& what) {
        if (broken.size() < 8) broken.push_back(what);
    }
};

// The first upgrade the level-up pick offers: a new skill while a slot is free, else the next
// upgrade of an unlocked skill whose dependencies are taken and whose magic-book level allows it.
std::shared_ptr<SkillUpgradeAsset> firstOffered(const Hero& hero) {
    if (!hero.hasFullSkillSlot()) {
        for (const auto& skill : hero.listOriginalSkill())
            if (!hero.isSkillUnlocked(*skill) && skill->unlockingSkillAsset) return skill->unlockingSkillAsset;
    }
    for (const auto& skill : hero.listUnlockedSkill()) {
        for (const auto& upgrade : *skill->listUpgradeAsset) {
            if (!upgrade || hero.isUpgradeAssetUpgraded(*upgrade)) continue;
            if (!hero.isListUpgradeAssetUpgraded(upgrade->upgradeDependency)) continue;
            if (!MagicBookHelper::isSkillUnlocked(*upgrade, skill->skillId)) continue;
            return upgrade;
        }
    }
    return nullptr;
}

class DayPilot : public engine::Behaviour {
public:
    std::shared_ptr<DayReport> report;

    const char* typeName() const override { return "DayPilot"; }

protected:
    void update() override {
        const std::string& scene = engine::SceneManager::activeSceneName();
        if (!report->entered) {
            // Past the loading screen: enter the stage as its start button does.
            if (scene != LoadingScene::SCENE_NAME && !scene.empty()) {
                report->entered = true;
                GameplayHelper::enterGame(GameMode::Day, report->stage - 1);
            }
            return;
        }
        GameController* c = GameController::instance();
        if (scene != SceneHelper::SCENE_GAME_DAY || !c) return;
        observe(*c);
        if (report->done) return;
        answerWindows(*c);
    }

private:
    void observe(GameController& c) {
        DayReport& r = *report;
        if (Wall* wall = Wall::instance()) {
            if (wall->hp() < 0 || wall->hp() > wall->maxHp()) r.fail("wall points out of bounds");
            if (wall->hp() != lastWallHp_) r.event({{"t", c.time()}, {"event", "wall"}, {"hp", wall->hp()}});
            lastWallHp_ = wall->hp();
            r.wallHp = wall->hp();
            r.wallMaxHp = wall->maxHp();
        }
        if (c.spawningWaveIndex() != lastWave_ && c.spawningWaveIndex() < c.totalWaveCount()) {
            lastWave_ = c.spawningWaveIndex();
            r.event({{"t", c.time()}, {"event", "wave"}, {"index", lastWave_}});
        }
        if (c.totalKilledEnemy() != r.kills) r.event({{"t", c.time()}, {"event", "kills"}, {"total", c.totalKilledEnemy()}});
        r.kills = c.totalKilledEnemy();
        r.totalWaves = c.totalWaveCount();
        r.wavesReached = std::min(c.spawningWaveIndex() + 1, c.totalWaveCount());
        r.seconds = c.time();
        // Nothing ages while paused.
        if (c.gameState() == GameState::Paused && wasPaused_) {
            if (c.time() != pausedAt_) r.fail("the day clock ran while paused");
            if (c.spawnedCount() != spawnedAtPause_) r.fail("an enemy spawned while paused");
        }
        wasPaused_ = c.gameState() == GameState::Paused;
        pausedAt_ = c.time();
        spawnedAtPause_ = c.spawnedCount();
        if (!c.hasStage() && !r.done) {
            r.fail("the stage could not be played");
            r.done = true;
        }
        if (c.isGameEnded() && c.hasFinishedResult() && !r.done) {
            r.done = true;
            r.result = c.gameResult() == GameResult::Win ? "Win" : "Lose";
            for (const PackageItem& item : c.stageAsset().listReward) {
                nlohmann::json j;
                to_json(j, item);
                r.rewards.push_back(j);
            }
            r.event({{"t", c.time()}, {"event", "result"}, {"result", r.result}, {"kills", r.kills}});
        }
        if (r.done && c.isGameEnded() && resultSeen_ && c.gameResult() != lastResult_) r.fail("the result changed");
        if (r.done) {
            resultSeen_ = true;
            lastResult_ = c.gameResult();
        }
    }

    void answerWindows(GameController& c) {
        const bool asked = c.isUpgradePickOpen() || c.openBossWheelCount() > 0;
        if (!asked) {
            waiting_ = 0;
            return;
        }
        if (++waiting_ < kAnswerFrames) return;
        waiting_ = 0;
        if (c.isUpgradePickOpen()) {
            Hero* hero = Hero::instance();
            std::shared_ptr<SkillUpgradeAsset> pick = hero ? firstOffered(*hero) : nullptr;
            if (pick) {
                hero->upgradeSkill(pick);
                report->picks.push_back(pick->id);
            }
            report->event({{"t", c.time()}, {"event", "pick"}, {"level", c.levelNumber()}, {"id", pick ? pick->id : 0}});
            c.onUpgradePickClosed();
        } else {
            ++report->bossWheels;
            report->event({{"t", c.time()}, {"event", "bossWheel"}});
            c.onBossWheelClosed();
        }
    }

    int32_t lastWave_ = -1;
    int32_t lastWallHp_ = -1;
    int waiting_ = 0;
    bool wasPaused_ = false;
    float pausedAt_ = 0;
    int32_t spawnedAtPause_ = 0;
    bool resultSeen_ = false;
    GameResult lastResult_ = GameResult::None;
};

class DayAutoplay : public AutoplayDriver {
public:
    bool start(const AutoplayOptions& options) override {
        report_->stage = options.stage;
        if (!openAutoplayTrace(options, report_->trace)) return false;
        auto* go = engine::GameObject::create("DayPilot");
        engine::dontDestroyOnLoad(go);
        go->addComponent<DayPilot>()->report = report_;
        if (!engine::SceneManager::loadSceneNow(LoadingScene::SCENE_NAME)) {
            std::fprintf(stderr, "vessim: the loading scene is missing\n");
            return false;
        }
        return true;
    }
    bool finished() const override { return report_->done; }
    std::string resultLine() const override {
        const DayReport& r = *report_;
        nlohmann::json j = {{"mode", "day"},          {"stage", r.stage},      {"result", r.result},
                            {"wavesReached", r.wavesReached}, {"totalWaves", r.totalWaves}, {"kills", r.kills},
                            {"wallHp", r.wallHp},     {"wallMaxHp", r.wallMaxHp}, {"picks", r.picks},
                            {"bossWheels", r.bossWheels}, {"rewards", r.rewards}, {"seconds", r.seconds}};
        if (!r.broken.empty()) j["broken"] = r.broken;
        return j.dump();
    }
    int status() const override { return report_->done && report_->broken.empty() && report_->result != "None" ? 0 : 1; }

private:
    std::shared_ptr<DayReport> report_ = std::make_shared<DayReport>();
};

}  // namespace

void registerDayAutoplay() {
    registerAutoplay("day", [] { return std::make_unique<DayAutoplay>(); });
}

}  // namespace vessim
