// The automated player of the survival night (`--autoplay night --stage N [--ai-level L]`). It
// starts the game as a person does (the loading screen), answers a first home visit's windows, and
// on the home screen takes the play page's start for the stage, as its button runs it (any stage,
// without its stamina, so that a fresh save plays every stage). From there it goes through the
// night's own windows by tapping their buttons: the match-ready window (its lent-hero offer, which
// opens a second later, is declined by its close button; then ready), the night, the result window
// (confirm, after a few seconds' watch) and back home. A first night's tutorial overlay, which holds
// the night's start, is read and tapped away caption by caption. In the night it plays the user's
// survivor as a person with the stick would:
//   - it runs along the path grid to the nearest free bed (another, should a bot take it first);
//   - on the bed the survivor brain thinks for it at the given AI level (no start bonus): it buys
//     and upgrades through the same calls the shop's rows make, so that the wallet's airdrop rules
//     apply;
//   - it taps the HUD's repair, shield (through its ad) and stun buttons when its door suffers;
//   - it answers the windows the night opens through their buttons: the door revive is accepted
//     while 30 diamonds are there, airdrops are tapped and claimed, the free random item takes its
//     first choice; the result window credits the run's rewards by itself when it opens.
// The run ends when the home scene is up after the confirm (or at a time cap). It prints one JSON
// line and, with --trace, writes the night's events as JSON lines: spawns, door hits and breaks,
// deaths, revives, purchases, airdrops, the result, the confirm and the arrival home, and for each
// bot its bed, its builds and upgrades with their prices and its gold per minute of night clock.
//
// Invariants that fail the run: a door's HP outside [0, max], more than one result window, a
// purchase without a placed item, damage while the night is paused, a clock or effect ageing while
// paused, no result before the cap, a result whose confirm does not lead home.
//
// The endless night (`--autoplay endless [--seconds S]`) is played with the same policy. It is
// entered as a person does: on the home screen the endless card of the challenge page is tapped
// (its page opens from the fifth night on; before that the card's own entry is taken), the lent
// hero is declined and ready tapped (a first visit's windows are answered before all that);
// anywhere else the card's game entry opens the endless ready window directly. The buff window
// before every third wave is answered by tapping the first buff it offers (the free one before the
// rare one). The run ends at the user's death (its lose window) or when the --seconds cap of game
// time comes, which is a normal end. Further invariants: every wave comes in its own second of the
// night clock (authored, then generated ones), the buff window opens only 5 s before a warning wave
// and once before each of them.
#include "Autoplay/NightAutoplay.h"

#include "Autoplay/ReportDriver.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Autoplay/EndlessNightPlay.h"
#include "Autoplay/NightEntry.h"
#include "Autoplay/NightObservers.h"
#include "Autoplay/NightPlayContext.h"
#include "Autoplay/NightSurvivorHand.h"
#include "Autoplay/NightWindowAnswers.h"
#include "Autoplay/TutorialOverlayAnswer.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Shared/WinningReason.h"
#include "Records/PackageItem.h"
#include "Helper/StageHelper.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Game/Night/Windows/PopupPlayerLose.h"
#include "Game/Night/Windows/PopupPlayerWin.h"
#include "engine/core/Core.h"

namespace vessim {
namespace {

constexpr float kGraceSeconds = 5.f;    // watching on after the first result window
constexpr float kCapOverNight = 120.f;  // engine seconds past the night's length before giving up
constexpr float kHomeSeconds = 30.f;    // from the confirm to the home scene (a fade and an interstitial)

// The night player: each frame, the way in, then the night's observers and invariants, its result
// and the way home, the hand on the user's survivor and the answers to the night's windows.
class NightPilot : public NightPlayContext {
public:
    // The longest the night may run, from its first frame: preparation, the stage's length and a margin.
    static float nightCap(const VessimCitadelController& night) {
        const float length = night.survivalAsset() ? static_cast<float>(night.survivalAsset()->duration) : 600.f;
        return night.prepairationTime() + length + kCapOverNight;
    }

protected:
    void play() override {
        NightReport& r = *report;
        if (r.done) return;
        const std::string& scene = engine::SceneManager::activeSceneName();
        if (r.endless && endless_.capComing()) {
            endless_.endAtCap(resultAt_);
            return;
        }
        if (!r.entered) {
            entry_.enterNight(scene);
            return;
        }
        if (confirmedAt_ >= 0.f) {
            comeHome(scene);
            return;
        }
        VessimCitadelController* night = VessimCitadelController::instance();
        if (scene != SceneHelper::SCENE_GAME_NIGHT || !night) return;
        if (endIfRefused(*night, r)) return;
        if (r.endless && !night->isModeEndless() && !r.done) {
            r.fail("the night entered is not an endless night");
            r.done = true;
            return;
        }
        // A new player's first night opens on its tutorial overlay, which holds the night's start.
        if (answerOverlay(*night)) return;
        if (!cap_ && !r.endless) cap_ = engine::Time::time() + nightCap(*night);
        observers_.observe(*night);
        if (r.endless) endless_.observeWaves(*night);
        watchResults(*night);
        if (resultAt_ >= 0.f) {
            if (engine::Time::time() < resultAt_ + kGraceSeconds) return;
            // The endless run ends at its result window; the survival night goes on home by confirm.
            if (r.endless) r.done = true;
            else confirmResult(*night);
            return;
        }
        if (cap_ && engine::Time::time() > *cap_) {
            r.fail("no result before the time cap");
            r.done = true;
            return;
        }
        hand_.steer(*night);
        hand_.useProps(*night);
        windows_.answer(endless_);
    }

private:
    bool answerOverlay(VessimCitadelController& night) {
        const int32_t before = overlay_.taps();
        const bool shown = overlay_.answer();
        if (overlay_.taps() != before) {
            report->tutorialTaps = overlay_.taps();
            event(night, "tutorialStep", {{"step", overlay_.taps()}});
        }
        return shown;
    }

    // ---- the result and the way home -----------------------------------------------------------


    // The result windows: the first one ends the run (after the grace time); any other is a fault.
    void watchResults(VessimCitadelController& night) {
        NightReport& r = *report;
        PopupResultNight* shownNow = shown<PopupPlayerWin>();
        if (!shownNow) shownNow = shown<PopupPlayerLose>();
        const bool both = shown<PopupPlayerWin>() && shown<PopupPlayerLose>();
        if (!shownNow) {
            resultShown_ = nullptr;
            return;
        }
        if (shownNow == resultShown_.get() && !both) return;
        resultShown_ = engine::Ref<PopupResultNight>(shownNow);
        r.resultWindows += both ? 2 : 1;
        auto* win = dynamic_cast<PopupPlayerWin*>(shownNow);
        const std::string result = win ? "Win" : "Lose";
        if (r.resultWindows > 1) {
            r.fail("a second result window");
            event(night, "result", {{"result", result}, {"again", true}});
            return;
        }
        firstResult_ = engine::Ref<PopupResultNight>(shownNow);
        r.result = result;
        r.reason = win ? std::string(enumName(win->winningReason())) : std::string("PlayerDie");
        r.completePercent = night.getCompletePercent();
        // What the window credited when it opened: the run's list scaled by the share earned.
        for (const PackageItem& item : shownNow->listReward) {
            nlohmann::json j;
            to_json(j, item);
            r.rewards.push_back(j);
        }
        resultAt_ = engine::Time::time();
        event(night, "result", {{"result", r.result}, {"reason", r.reason}, {"killed", night.killedBossCount()},
                                {"complete", r.completePercent}});
    }

    // The result window's confirm (its rewards were credited when it opened; the doubling ad is left
    // alone), tapped until the window takes it.
    void confirmResult(VessimCitadelController& night) {
        PopupResultNight* window = firstResult_.get();
        if (!window) {
            report->fail("the result window went without its confirm");
            report->done = true;
            return;
        }
        if (window->isConfirmed()) {
            confirmedAt_ = engine::Time::unscaledTime();
            event(night, "confirm", {{"doubled", window->isDoubled}});
            return;
        }
        if (!pointer.busy()) tapChild(window, PopupResultNight::BUTTON_CONFIRM);
    }

    // After the confirm: the fade (and the interstitial it asks for) and then the home scene. A
    // result window that still opens in the night counts as a second one.
    void comeHome(const std::string& scene) {
        NightReport& r = *report;
        VessimCitadelController* night = VessimCitadelController::instance();
        if (scene == SceneHelper::SCENE_GAME_NIGHT && night) watchResults(*night);
        if (scene == SceneHelper::SCENE_HOME) {
            r.home = true;
            r.done = true;
            r.event({{"f", engine::Time::frameCount() - firstFrame}, {"event", "home"}});
            return;
        }
        if (engine::Time::unscaledTime() - confirmedAt_ > kHomeSeconds) {
            r.fail("the result's confirm did not lead home");
            r.done = true;
        }
    }

    NightEntry entry_{*this};
    NightObservers observers_{*this};
    EndlessNightPlay endless_{*this};
    NightSurvivorHand hand_{*this};
    NightWindowAnswers windows_{*this};
    TutorialOverlayAnswer overlay_{pointer};

    engine::Ref<PopupResultNight> resultShown_;
    engine::Ref<PopupResultNight> firstResult_;
    float confirmedAt_ = -1.f;
    std::optional<float> cap_;
    float resultAt_ = -1.f;
};

class NightAutoplay : public ReportDriver<NightReport> {
public:
    explicit NightAutoplay(bool endless = false) { report_->endless = endless; }

    bool start(const AutoplayOptions& options) override {
        report_->stage = options.stage;
        report_->capSeconds = options.seconds;
        report_->aiLevel = options.aiLevel;
        return startPilot<NightPilot>("NightPilot", options, report_);
    }
    // The result line's fields are written in name order, whatever order they are set in.
    std::string resultLine() const override {
        const NightReport& r = *report_;
        nlohmann::json j = {{"mode", r.endless ? "endless" : "night"},
                            {"aiLevel", r.aiLevel},
                            {"result", r.result},
                            {"reason", r.reason},
                            {"nightClock", r.nightClock},
                            {"monstersSpawned", r.monstersSpawned},
                            {"monstersKilled", r.monstersKilled},
                            {"completePercent", r.completePercent},
                            {"rewards", r.rewards},
                            {"purchases", r.purchases},
                            {"airdrops", r.airdrops},
                            {"revives", r.revives}};
        if (r.endless) {
            j.update({{"entry", r.entry}, {"waves", r.waves}, {"generatedWaves", r.generatedWaves}, {"buffs", r.buffs}});
            return r.resultLine(std::move(j), status() == 0, "the endless night ended neither at its result nor at its cap");
        }
        j.update({{"stage", r.stage},
                  {"survivorsDead", r.survivorsDead},
                  {"reachedStage", StageHelper::reachedNightNumber()},
                  {"tutorialTaps", r.tutorialTaps},
                  {"home", r.home}});
        return r.resultLine(std::move(j), status() == 0, "the night did not end in one confirmed result and home");
    }
    int status() const override {
        const NightReport& r = *report_;
        if (!r.endless) return r.endedWell() ? 0 : 1;
        // A capped endless night ended normally without a window; every other run with one.
        const bool ended = r.resultWindows == 1 || (r.capped && r.resultWindows == 0);
        return r.done && r.broken.empty() && ended ? 0 : 1;
    }
};

}  // namespace

NightPlay::NightPlay(engine::GameObject* host, int32_t stage, int32_t aiLevel) : report_(std::make_shared<NightReport>()) {
    report_->stage = stage;
    report_->aiLevel = aiLevel;
    report_->entered = true;  // the run that owns the player has entered the night
    host->addComponent<NightPilot>()->report = report_;
}

bool NightPlay::done() const { return report_->done; }
bool NightPlay::ok() const { return report_->endedWell(); }
const std::string& NightPlay::result() const { return report_->result; }
const std::vector<std::string>& NightPlay::broken() const { return report_->broken; }
int32_t NightPlay::tutorialTaps() const { return report_->tutorialTaps; }

float NightPlay::secondsToPlay(const VessimCitadelController& night) {
    return NightPilot::nightCap(night) + kGraceSeconds + kHomeSeconds;
}

std::unique_ptr<AutoplayDriver> makeNightAutoplay() { return std::make_unique<NightAutoplay>(); }
std::unique_ptr<AutoplayDriver> makeEndlessAutoplay() { return std::make_unique<NightAutoplay>(true); }

}  // namespace vessim
