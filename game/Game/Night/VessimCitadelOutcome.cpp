// How a night ends: dawn, the user's death, the last monster's death, the reaper night's two
// ends; the result windows, the session's result, the analytics, and the share of the rewards.
#include "Game/Night/VessimCitadelController.h"

#include <algorithm>
#include <vector>

#include "Game/Night/Boss.h"
#include "Game/Night/Player.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/GameMode.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "engine/render/Camera.h"

// The number of authored boss timers is the kill count that wins a survival night in onBossDie;
// without a survival asset it is 0.
int32_t VessimCitadelController::totalBosses() const {
    return survivalAsset_ ? static_cast<int32_t>(survivalAsset_->listBossTimer.size()) : 0;
}

// Goes below 0 once the clock passes the duration. Without a survival asset it is 0, which
// getCompletePercent reads as dawn reached.
float VessimCitadelController::timeleftForDawn() const {
    return survivalAsset_ ? static_cast<float>(survivalAsset_->duration) - elapsedTime_ : 0.f;
}

// Ends the night as a win, unless a death already ended it. Setting the state to Ended is what
// keeps later deaths from producing a second result.
void VessimCitadelController::onTimeUp() {
    if (gameState_ == GameStateVessim::Ended) return;
    if (fxDawnLight) fxDawnLight->setActive(true);
    // Dawn shows the monster spawned last as it dies.
    std::erase_if(listBossAlive_, [](const engine::Ref<Boss>& b) { return !b; });
    // With the empty references erased above, back() is a live entry; it must not be called on an
    // empty list. Only x and y are taken from the monster, so the camera keeps its own z.
    if (!listBossAlive_.empty())
        if (engine::Camera* camera = engine::Camera::main()) {
            const engine::Vector3 at = listBossAlive_.back()->transform()->position();
            engine::Vector3 p = camera->transform()->position();
            p.x = at.x;
            p.y = at.y;
            camera->transform()->setPosition(p);
        }
    gameState_ = GameStateVessim::Ended;
    showPopupUpPlayerWin(WinningReason::Timeup, WIN_DELAY_TIMEUP);
    // Sent after the state is Ended, so a listener that checks the state finds the night already
    // decided, while the win window still waits out its delay.
    EventManager::TriggerEvent<int>(EVENT_TIME_UP);
}

// Removes the dead player, settles a loss if it was the user, and counts the death towards the
// reaper night's win. Empty references leave the list in the same pass.
void VessimCitadelController::onPlayerDie(Player* player) {
    if (!player) return;
    std::erase_if(listPlayer_, [player](const engine::Ref<Player>& p) { return !p || p.get() == player; });
    // A night has one result: once it has ended, the user's death loses nothing and wins nothing.
    if (player->isMain() && gameState_ != GameStateVessim::Ended) {
        gameState_ = GameStateVessim::Ended;
        pauseGame();
        // Whatever the night had running on the controller ends here: the clock, spawning, delayed calls.
        stopAllRoutines();
        setUiDragging();
        // Must come after stopAllRoutines(): the lose sequence is itself a routine of this
        // controller and would be stopped with the rest.
        showPopupUpPlayerLose(LOSE_DELAY);
    } else if (const Player* user = Player::main();
               user && user->persistentBuff.buildingOnTeamateDie && gameState_ != GameStateVessim::Ended) {
        // Reached when someone other than the user dies during a running night and the user holds
        // the buff for it.
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupGetRandomItem();
    }
    // Counted even after the night has ended, since getCompletePercent divides this count by the
    // number of bots. With 4 bots, the fourth death makes the counts equal and wins the reaper
    // night.
    ++killedHumanCount_;
    if (isModeReaper() && killedHumanCount_ == static_cast<int32_t>(RunEntry::nightBotPlayerIds.size()) &&
        gameState_ != GameStateVessim::Ended) {
        gameState_ = GameStateVessim::Ended;
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupReaperWin();
        // Every hunted survivor is down: a win for the user, who steers the monster.
        onCompletedGame(GameResult::Win);
        AnalyticHelper::logEventCompleteLevel(enumName(AnalyticFeature::VessimReaper),
                                              AnalyticHelper::buildLevelId(RunEntry::nightMapId), STATUS_WIN);
    }
}

// Updates the counters and tells the listeners first, whatever the state, and only then decides
// whether this death ends the night.
void VessimCitadelController::onBossDie(Boss* boss) {
    if (!boss) return;
    std::erase_if(listBossAlive_, [boss](const engine::Ref<Boss>& b) { return !b || b.get() == boss; });
    ++mapBossCounter_[boss->bossAsset().id].death;
    ++killedBossCount_;
    OnBossLifeEvent::trigger(engine::Ref<Boss>(boss), BossLife::Die);
    if (gameState_ == GameStateVessim::Ended) return;
    // The count already includes this monster: with 5 boss timers, the fifth death wins before
    // dawn. Endless nights have no such end here.
    if (isModeSurvival() && killedBossCount_ == totalBosses()) {
        gameState_ = GameStateVessim::Ended;
        showPopupUpPlayerWin(WinningReason::DefeatBosses, WIN_DELAY_DEFEAT_BOSSES);
        return;
    }
    if (isModeReaper() && boss->isMain()) {
        gameState_ = GameStateVessim::Ended;
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupReaperLose();
        // The user's own monster fell: a lost run (no rating request follows it).
        onCompletedGame(GameResult::Lose);
        AnalyticHelper::logEventCompleteLevel(enumName(AnalyticFeature::VessimReaper),
                                              AnalyticHelper::buildLevelId(RunEntry::nightMapId), STATUS_LOSE);
    }
}

// The delayed sequences call this after their wait, the reaper ends call it at once. Without a
// recorder the result is not kept, but the callers still log it.
void VessimCitadelController::onCompletedGame(GameResult gameResult) {
    SessionRecorder* session = SessionRecorder::instance().get();
    if (!session) return;
    session->onCompletedGame();
    session->setLastGameResult(gameResult);
}

// Only starts the sequence and returns; the window, the progress and the result follow after the
// delay.
void VessimCitadelController::showPopupUpPlayerWin(WinningReason winningReason, float delay) {
    startRoutine(winSequence(engine::Ref<VessimCitadelController>(this), winningReason, delay));
}

void VessimCitadelController::showPopupUpPlayerLose(float delay) {
    startRoutine(loseSequence(engine::Ref<VessimCitadelController>(this), delay));
}

// The reference is passed by value so that the coroutine's frame keeps its own copy across the
// wait. It is tested afterwards because the controller may be gone by then, and in that case
// nothing is shown or recorded.
engine::Routine VessimCitadelController::winSequence(engine::Ref<VessimCitadelController> self, WinningReason reason,
                                                     float delay) {
    co_await engine::seconds(delay);
    if (!self) co_return;
    // A missing canvas skips only the window; progress, result and analytics are still handled.
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupPlayerWin(reason);
    // Map ids are stage index + 1: recording the map id as the reached index unlocks the next night.
    if (self->isModeSurvival() && RunEntry::nightMapId >= StageHelper::reachedNightNumber())
        StageHelper::setReached(GameMode::Night, RunEntry::nightMapId);
    // Comes after the window has been opened, so the session's last result is not yet set while
    // showPopupPlayerWin runs.
    self->onCompletedGame(GameResult::Win);
    self->logCompleteLevel(STATUS_WIN);
}

// Same wait and check as winSequence, but a loss leaves the reached night as it was.
engine::Routine VessimCitadelController::loseSequence(engine::Ref<VessimCitadelController> self, float delay) {
    co_await engine::seconds(delay);
    if (!self) co_return;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupPlayerLose();
    self->onCompletedGame(GameResult::Lose);
    self->logCompleteLevel(STATUS_LOSE);
}

// Every mode but endless is logged as survival; the reaper ends in onPlayerDie and onBossDie log
// their own feature instead of calling this.
void VessimCitadelController::logCompleteLevel(std::string_view status) const {
    AnalyticHelper::logEventCompleteLevel(enumName(isModeEndless() ? AnalyticFeature::VessimEndless : AnalyticFeature::VessimSurvival),
                                          AnalyticHelper::buildLevelId(RunEntry::nightMapId), status);
}

// Returns a reference, so the fallback lists are static to outlive the call. A list taken from an
// asset is valid only as long as that asset.
const std::vector<PackageItem>& VessimCitadelController::getListResultReward() const {
    static const std::vector<PackageItem> none;
    static const std::vector<PackageItem> reaper{{PackageRewardType::Blueprint, REAPER_REWARD_BLUEPRINT, 0},
                                                 {PackageRewardType::Gold, REAPER_REWARD_GOLD, 0}};
    if (isModeEndless()) return endlessAsset_ ? endlessAsset_->listReward : none;
    if (isModeReaper()) return reaper;
    return survivalAsset_ ? survivalAsset_->listReward : none;
}

// The share lies between 0 and 1 for endless and survival nights. Endless nights grow with the
// time survived and stay at 1 from ENDLESS_FULL_SHARE_SECONDS on.
float VessimCitadelController::getCompletePercent() const {
    if (isModeEndless()) return std::clamp(elapsedTime_ / ENDLESS_FULL_SHARE_SECONDS, 0.f, 1.f);
    if (isModeReaper()) {
        const auto bots = static_cast<float>(RunEntry::nightBotPlayerIds.size());
        // Worked out in floats, as whole numbers would round 1 of 4 down to 0 instead of 0.25. No
        // bots gives 0, and the minimum share then applies.
        const float share = bots > 0.f ? static_cast<float>(killedHumanCount_) / bots : 0.f;
        return std::max(share, REAPER_MIN_SHARE);
    }
    // Dawn or the last monster's death gives the full share, however early the kill came.
    // Otherwise it is the part of the night gone by: 150 s of 300 s gives 0.5.
    if (timeleftForDawn() <= 0.f || killedBossCount_ == totalBosses()) return 1.f;
    const auto duration = static_cast<float>(survivalAsset_ ? survivalAsset_->duration : 0);
    return duration > 0.f ? std::clamp(elapsedTime_ / duration, 0.f, 1.f) : 1.f;
}
