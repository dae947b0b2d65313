// The automated player of the day mode (`--autoplay day --stage N`). It starts the game as a
// person does (the loading screen), enters the day stage from the lobby by taps (the play page,
// its day tab, the stage's box, start), and then answers
// the run's windows by tapping their buttons through the input system: at each level-up it taps
// the first choice the pick shows (with --skill, that skill's unlock when it is shown, after one
// refresh when it is not), it watches each boss wheel spin and takes its winnings with a tap, and at the end it taps the result's
// confirm and waits for the home scene. The hero's skills fire on their own.
//
// It checks as it goes: the wall's points stay within their bounds, one result per run, the day
// clock and the enemies stand still while the run is paused.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Autoplay/DayAutoplay.h"
#include "Autoplay/LobbyWalker.h"
#include "Autoplay/PausedClockWatch.h"
#include "Autoplay/PointerSwipe.h"
#include "Autoplay/PointerTapper.h"
#include "Autoplay/ReportDriver.h"
#include "Autoplay/ReportingPilot.h"
#include "Autoplay/RunReport.h"
#include "Autoplay/StaminaShopTaps.h"
#include "Game/Day/DayTemplates.h"
#include "Game/Day/Enemy.h"
#include "Game/Day/GameController.h"
#include "Game/Day/Hero.h"
#include "Game/Day/Wall.h"
#include "Game/Home/ILvBattlePlayMode.h"
#include "Game/Home/MainUIPanel.h"
#include "Helper/PersistenceAsset.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/ResourceLoader.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Game/Day/Windows/PopupBossWheel.h"
#include "Game/Day/Windows/PopupResult.h"
#include "Popup/PopupUpgradeSkill.h"
#include "Records/SkillAsset/SkillAsset.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"

namespace vessim {
namespace {

constexpr int kAnswerFrames = 45;  // a person reads a window (and lets its entries slide in) before answering
constexpr int kHomeFrameLimit = 60 * 30;  // from the confirm tap to the home scene
// From the start to the day scene: long enough to turn the day list one box at a time to the last
// stage (some 140 frames a box).
constexpr int kLobbyFrameLimit = 60 * 120;
constexpr int kSwipeLimit = 40;

struct DayReport : RunReport {
    int32_t stage = 1;
    std::string result = "None";
    int32_t wavesReached = 0, totalWaves = 0, kills = 0, wallHp = 0, wallMaxHp = 0;
    float seconds = 0;
    std::vector<int32_t> picks;
    std::string skill;        // the skill to unlock when offered (--skill)
    bool skillUnlocked = false;
    std::string firstUnlock;  // the skill the run's first unlock pick took
    int32_t bossWheels = 0;
    nlohmann::json rewards = nlohmann::json::array();
};

class DayPilot : public ReportingPilot<DayReport, "DayPilot"> {
protected:
    void playRun(DayReport&) override {
        const std::string& scene = engine::SceneManager::activeSceneName();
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
    // From the home screen, by taps as a person enters: the play page, its day tab, the stage's box
    // in the day list, then start. The lobby must be free of first-visit windows (the e2e runs the
    // home driver first).
    void enter(DayReport& r) override {
        const std::string& scene = engine::SceneManager::activeSceneName();
        if (scene == SceneHelper::SCENE_GAME_DAY) {
            r.entered = true;
            r.event({{"event", "entered"}, {"stage", r.stage}});
            return;
        }
        if (++lobbyFrames_ > kLobbyFrameLimit) {
            r.fail(scene == SceneHelper::SCENE_HOME ? "the lobby did not start the day stage" : "the lobby was not reached");
            r.done = true;
            return;
        }
        if (scene != SceneHelper::SCENE_HOME) {
            lobby_.unsettle();
            return;
        }
        if (swipe_.update()) return;
        // Out of stamina, start opened the shop: its ad pays for this start, then start again.
        if (stamina_.update(pointer)) {
            startTapped_ = false;
            lobby_.unsettle();
            return;
        }
        if (!lobby_.settled(pointer) || startTapped_) return;
        switch (lobby_.toPage(pointer, MainUIPanel::PAGE_WORLD_INDEX, "PageButtonBattle")) {
            case LobbyWalker::Step::Failed:
                r.fail(lobby_.why());
                r.done = true;
                return;
            case LobbyWalker::Step::Waiting: return;
            case LobbyWalker::Step::Ready: break;
        }
        if (StageHelper::selectingGameMode() != GameMode::Day) {
            engine::GameObject* tab = PointerTapper::findActive("TabDayNight");
            pointer.tap(tab ? PointerTapper::activeChild(tab, "ButtonDay") : nullptr);
            pointer.pause(30);
            return;
        }
        const int32_t wanted = r.stage - 1;
        if (!StageHelper::isReachedToStage(GameMode::Day, wanted)) {
            r.fail("day stage " + std::to_string(r.stage) + " is not open for this player yet (win the stages before it)");
            r.done = true;
            return;
        }
        if (StageHelper::selectingDayIndex() != wanted) {
            // The day list turns by swiping: the next box towards the wanted stage is drawn slowly
            // to the centre, held, and let go, so that the list settles on it.
            if (++swipes_ > kSwipeLimit) {
                r.fail("the day list does not turn to the stage");
                r.done = true;
                return;
            }
            const int32_t step = StageHelper::selectingDayIndex() < wanted ? 1 : -1;
            ILvBattlePlayMode* next = dayStageBox(StageHelper::selectingDayIndex() + step);
            ILvBattlePlayMode* centre = dayStageBox(StageHelper::selectingDayIndex());
            if (next && centre) swipe_.start(PointerTapper::screenCentre(next->gameObject()), PointerTapper::screenCentre(centre->gameObject()));
            return;
        }
        engine::GameObject* start = PointerTapper::findActive("ButtonEnter");
        if (!start) return;
        r.event({{"event", "start"}, {"stage", r.stage}});
        pointer.tap(start);
        startTapped_ = true;
    }
    // The box of the play page's day list that shows stage index `index`, when it is on screen.
    static ILvBattlePlayMode* dayStageBox(int32_t index) {
        engine::GameObject* list = PointerTapper::findActive("ListDay");
        if (!list) return nullptr;
        for (ILvBattlePlayMode* box : list->getComponentsInChildren<ILvBattlePlayMode>())
            if (box->gameObject()->activeInHierarchy() && box->stageIndex() == index) return box;
        return nullptr;
    }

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
        const bool stillPaused = clock_.watch(c.gameState() == GameState::Paused, c.time(), r, "the day clock ran while paused");
        if (stillPaused && c.spawnedCount() != spawnedAtPause_) r.fail("an enemy spawned while paused");
        spawnedAtPause_ = c.spawnedCount();
        if (!c.hasStage() && !r.done) {
            r.fail("the stage could not be played");
            r.done = true;
        }
        if (c.isGameEnded() && c.hasFinishedResult() && !resultRecorded_ && !r.done) {
            resultRecorded_ = true;
            r.result = c.gameResult() == GameResult::Win ? "Win" : "Lose";
            if (!r.skill.empty() && !r.skillUnlocked) r.fail("the asked skill " + r.skill + " was never unlocked in the run");
            r.event({{"t", c.time()}, {"event", "result"}, {"result", r.result}, {"kills", r.kills}});
        }
        if (resultRecorded_ && c.isGameEnded() && resultSeen_ && c.gameResult() != lastResult_) r.fail("the result changed");
        if (resultRecorded_) {
            resultSeen_ = true;
            lastResult_ = c.gameResult();
        }
    }

    // The level-up pick: once its entries have slid in, a tap on the first choice it shows.
    void answerWindows(GameController& c) {
        const bool asked = c.isUpgradePickOpen() || c.openBossWheelCount() > 0;
        if (!asked) {
            waiting_ = 0;
            return;
        }
        if (++waiting_ < kAnswerFrames || pointer.busy()) return;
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
                    pointer.tap(refresh);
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
                pointer.tap(item->gameObject());
                return;
            }
            return;  // nothing offered: the window closes by itself
        }
        answerBossWheel(c);
    }

    // The boss wheel: watched to its end (every spin shown), then the closing tap on the window.
    void answerBossWheel(GameController& c) {
        engine::GameObject* hint = PointerTapper::findActive("TextGuideClosing");
        PopupBossWheel* wheel = hint ? hint->getComponentInParent<PopupBossWheel>() : nullptr;
        if (!wheel || wheel == lastWheel_.get()) return;
        engine::GameObject* background = PointerTapper::activeChild(wheel->gameObject(), PopupBossWheel::BUTTON_BACKGROUND);
        if (!background) return;
        waiting_ = 0;
        lastWheel_ = wheel;
        ++report->bossWheels;
        nlohmann::json won = nlohmann::json::array();
        for (const auto& upgrade : wheel->listWonUpgrade)
            if (upgrade) won.push_back(upgrade->id);
        report->event({{"t", c.time()}, {"event", "bossWheel"}, {"won", won}, {"spins", wheel->spinCount()}});
        pointer.tap(background);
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
        if (confirmed_ || pointer.busy() || homeWait_ < kAnswerFrames) return;
        engine::GameObject* confirm = PointerTapper::findActive(PopupResult::BUTTON_CONFIRM);
        PopupResult* window = confirm ? confirm->getComponentInParent<PopupResult>() : nullptr;
        if (!window) return;
        for (const PackageItem& item : window->listReward) {
            nlohmann::json j;
            to_json(j, item);
            r.rewards.push_back(j);
        }
        r.event({{"event", "confirm"}, {"stars", window->shownStars()}});
        pointer.tap(confirm);
        confirmed_ = true;
    }

    int lobbyFrames_ = 0;
    int swipes_ = 0;
    PointerSwipe swipe_;
    LobbyWalker lobby_{kAnswerFrames};
    bool startTapped_ = false;
    int32_t lastWave_ = -1;
    int32_t lastWallHp_ = -1;
    int waiting_ = 0;
    PausedClockWatch clock_;
    int32_t spawnedAtPause_ = 0;
    bool resultSeen_ = false;
    GameResult lastResult_ = GameResult::None;
    bool resultRecorded_ = false;
    bool confirmed_ = false;
    int homeWait_ = 0;
    engine::Ref<PopupBossWheel> lastWheel_;
    StaminaShopTaps stamina_;
};

// The names of the skills a day hero can unlock: those of the game database that a director plays.
std::vector<std::string> playableSkillNames() {
    DayTemplates::registerAll();
    std::vector<std::string> names;
    for (const auto& skill : PersistenceAsset::instance().listSkill)
        if (skill && engine::Resources::hasTemplate(ResourceLoader::pathOf(ResourceLoader::FOLDER_SKILL_DIRECTOR, skill->skillId)))
            names.push_back(enumName(skill->skillId));
    return names;
}

class DayAutoplay : public ReportDriver<DayReport> {
public:
    bool start(const AutoplayOptions& options) override {
        if (!options.skill.empty()) {
            const std::vector<std::string> known = playableSkillNames();
            if (std::find(known.begin(), known.end(), options.skill) == known.end()) {
                std::string list;
                for (const std::string& name : known) list += (list.empty() ? "" : ", ") + name;
                std::fprintf(stderr, "vessim: no day skill named '%s' (known: %s)\n", options.skill.c_str(), list.c_str());
                return false;
            }
        }
        report_->stage = options.stage;
        report_->skill = options.skill;
        return startPilot<DayPilot>("DayPilot", options, report_);
    }
    std::string resultLine() const override {
        const DayReport& r = *report_;
        nlohmann::json j = {{"mode", "day"},          {"stage", r.stage},      {"result", r.result},
                            {"wavesReached", r.wavesReached}, {"totalWaves", r.totalWaves}, {"kills", r.kills},
                            {"wallHp", r.wallHp},     {"wallMaxHp", r.wallMaxHp}, {"picks", r.picks},
                            {"bossWheels", r.bossWheels}, {"rewards", r.rewards}, {"seconds", r.seconds},
                            {"firstUnlock", r.firstUnlock}};
        return r.resultLine(std::move(j), status() == 0, "the day stage did not end in a result");
    }
    int status() const override { return report_->done && report_->broken.empty() && report_->result != "None" ? 0 : 1; }

};

}  // namespace

std::unique_ptr<AutoplayDriver> makeDayAutoplay() { return std::make_unique<DayAutoplay>(); }

}  // namespace vessim
