// The automated player of the day mode (`--autoplay day --stage N`). It starts the game as a
// person does (the loading screen), enters the day stage through the game entry, and then answers
// the run's windows by tapping their buttons through the input system: at each level-up it taps
// the first choice the pick shows (with --skill, that skill's unlock when it is shown, after one
// refresh when it is not), it closes each boss wheel, and at the end it taps the result's
// confirm and waits for the home scene. The hero's skills fire on their own.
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
#include "App/AutoplayPointer.h"
#include "App/DayAutoplay.h"
#include "Game/Enemy.h"
#include "Game/GameController.h"
#include "Game/Hero.h"
#include "Game/SkillAsset/SkillAsset.h"
#include "Game/Wall.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/UI/LoadingScene.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Popup/PopupResult.h"
#include "Popup/PopupUpgradeSkill.h"
#include "engine/core/Core.h"

namespace vessim {
namespace {

constexpr int kAnswerFrames = 45;  // a person reads a window (and lets its entries slide in) before answering
constexpr int kHomeFrameLimit = 60 * 30;  // from the confirm tap to the home scene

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
    std::string skill;        // the skill to unlock when offered (--skill)
    bool skillUnlocked = false;
    std::string firstUnlock;  // the skill the run's first unlock pick took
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
        tapper_.update();
        if (report->done) return;
        if (resultRecorded_) {
            answerResult(scene);
            return;
        }
        GameController* c = GameController::instance();
        if (scene != SceneHelper::SCENE_GAME_DAY || !c) return;
        observe(*c);
        if (!report->done && !resultRecorded_) answerWindows(*c);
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
        if (c.isGameEnded() && c.hasFinishedResult() && !resultRecorded_ && !r.done) {
            resultRecorded_ = true;
            r.result = c.gameResult() == GameResult::Win ? "Win" : "Lose";
            r.event({{"t", c.time()}, {"event", "result"}, {"result", r.result}, {"kills", r.kills}});
        }
        if (resultRecorded_ && c.isGameEnded() && resultSeen_ && c.gameResult() != lastResult_) r.fail("the result changed");
        if (resultRecorded_) {
            resultSeen_ = true;
            lastResult_ = c.gameResult();
        }
    }

    // The level-up pick: once its entries have slid in, a tap on the first choice it shows. A boss
    // wheel (its window is still asked for by name) is answered as its closing would.
    void answerWindows(GameController& c) {
        const bool asked = c.isUpgradePickOpen() || c.openBossWheelCount() > 0;
        if (!asked) {
            waiting_ = 0;
            return;
        }
        if (++waiting_ < kAnswerFrames || tapper_.busy()) return;
        if (c.isUpgradePickOpen()) {
            PopupUpgradeSkill* pick = PopupUpgradeSkill::instance();
            if (!pick || pick->isPicked()) return;  // a pick made: the window closes on its own
            ILvUpgradeSkill* choice = wantedUnlock(*pick);
            if (!choice && !report->skill.empty() && !report->skillUnlocked) {
                // The wanted skill is not among the choices: its one refresh, while the window has it.
                engine::GameObject* refresh = pick->buttonRefresh.get();
                if (refresh && refresh->activeInHierarchy()) {
                    waiting_ = 0;
                    report->event({{"t", c.time()}, {"event", "refresh"}, {"level", c.levelNumber()}});
                    tapper_.tap(refresh);
                    return;
                }
            }
            for (const auto& ref : pick->listItem) {
                ILvUpgradeSkill* item = choice ? choice : ref.get();
                if (!item || !item->gameObject()->activeInHierarchy() || !item->upgradeAsset) continue;
                waiting_ = 0;
                if (choice) {
                    report->skillUnlocked = true;
                    if (report->firstUnlock.empty()) report->firstUnlock = report->skill;
                } else if (report->firstUnlock.empty() && isUnlock(item->upgradeAsset.get())) {
                    report->firstUnlock = unlockedSkillName(item->upgradeAsset.get());
                }
                report->picks.push_back(item->upgradeAsset->id);
                report->event({{"t", c.time()}, {"event", "pick"}, {"level", c.levelNumber()}, {"id", item->upgradeAsset->id}});
                tapper_.tap(item->gameObject());
                return;
            }
            return;  // nothing offered: the window closes by itself
        }
        waiting_ = 0;
        ++report->bossWheels;
        report->event({{"t", c.time()}, {"event", "bossWheel"}});
        c.onBossWheelClosed();
    }

    // The shown choice that unlocks the skill the run was asked to take, while it is not taken.
    ILvUpgradeSkill* wantedUnlock(const PopupUpgradeSkill& pick) const {
        if (report->skill.empty() || report->skillUnlocked) return nullptr;
        for (const auto& ref : pick.listItem) {
            ILvUpgradeSkill* item = ref.get();
            if (item && item->gameObject()->activeInHierarchy() && item->upgradeAsset &&
                unlockedSkillName(item->upgradeAsset.get()) == report->skill)
                return item;
        }
        return nullptr;
    }
    static const SkillAsset* unlockedSkill(const SkillUpgradeAsset* upgrade) {
        const Hero* hero = Hero::instance();
        if (!hero || !upgrade) return nullptr;
        for (const auto& skill : hero->listOriginalSkill())
            if (skill && skill->unlockingSkillAsset.get() == upgrade) return skill.get();
        return nullptr;
    }
    static bool isUnlock(const SkillUpgradeAsset* upgrade) { return unlockedSkill(upgrade) != nullptr; }
    static std::string unlockedSkillName(const SkillUpgradeAsset* upgrade) {
        const SkillAsset* skill = unlockedSkill(upgrade);
        return skill ? enumName(skill->skillId) : std::string();
    }

    // The result window: its rewards are read as credited, then confirm is tapped; the run is done
    // once the home scene is up.
    void answerResult(const std::string& scene) {
        DayReport& r = *report;
        if (scene == SceneHelper::SCENE_HOME) {
            r.done = true;
            return;
        }
        if (++homeWait_ > kHomeFrameLimit) {
            r.fail("the result did not lead home");
            r.done = true;
            return;
        }
        if (confirmed_ || tapper_.busy() || homeWait_ < kAnswerFrames) return;
        engine::GameObject* confirm = PointerTapper::findActive(PopupResult::BUTTON_CONFIRM);
        PopupResult* window = confirm ? confirm->getComponentInParent<PopupResult>() : nullptr;
        if (!window) return;
        for (const PackageItem& item : window->listReward) {
            nlohmann::json j;
            to_json(j, item);
            r.rewards.push_back(j);
        }
        r.event({{"event", "confirm"}, {"stars", window->shownStars()}});
        tapper_.tap(confirm);
        confirmed_ = true;
    }

    int32_t lastWave_ = -1;
    int32_t lastWallHp_ = -1;
    int waiting_ = 0;
    bool wasPaused_ = false;
    float pausedAt_ = 0;
    int32_t spawnedAtPause_ = 0;
    bool resultSeen_ = false;
    GameResult lastResult_ = GameResult::None;
    bool resultRecorded_ = false;
    bool confirmed_ = false;
    int homeWait_ = 0;
    PointerTapper tapper_;
};

class DayAutoplay : public AutoplayDriver {
public:
    bool start(const AutoplayOptions& options) override {
        report_->stage = options.stage;
        report_->skill = options.skill;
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
                            {"bossWheels", r.bossWheels}, {"rewards", r.rewards}, {"seconds", r.seconds},
                            {"firstUnlock", r.firstUnlock}};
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
