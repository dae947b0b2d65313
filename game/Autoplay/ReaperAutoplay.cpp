// The automated player of the reaper night (`--autoplay reaper`). It starts the game as a person
// does (the loading screen); at home it taps the reaper card of the challenge page (while that card
// is still locked for the profile, it runs the card's own entry), starts the monster choice with
// its rewarded-ad button, presses ready, and in the night steers the monster through a
// direction source, as a person with the stick would:
//   - it walks to the door of the nearest room that holds survivors and is still shut, and stays
//     against the door (each hit lands only while it touches it) until the door breaks;
//   - then it visits that room's occupied beds (touching a sleeper kills it), and goes on to the next
//     room; survivors left standing outside a room are chased;
//   - below a third of its HP it goes to the nearest recovery spot and stays there until healed.
// The card windows are answered through their buttons: the initial (ad) offer is declined, each
// level-up takes the first card shown (the window offers only cards that pass their precondition).
// The run ends a few seconds after the first result window, or fails at the night-clock cap. It
// prints one JSON line and, with --trace, writes the night's events as JSON lines.
//
// Invariants that fail the run: the monster's HP outside [0, max], experience outside
// [0, needed), a level-up without its pick, more than one result window, the clock running while
// paused, no result before the cap.
#include "Autoplay/ReaperAutoplay.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Autoplay/Nearest.h"
#include "Autoplay/NightRunReport.h"
#include "Autoplay/PausedClockWatch.h"
#include "Autoplay/ReportDriver.h"
#include "Autoplay/ReportingPilot.h"
#include "Autoplay/TutorialOverlayAnswer.h"
#include "Game/Home/LobbyWidgets.h"
#include "Game/Home/MainUIPanel.h"
#include "Game/Home/MenuPageView.h"
#include "Game/Home/PageScrollbarItem.h"
#include "Game/Night/BossMain.h"
#include "Game/Night/PathJoystick.h"
#include "Game/Night/Player.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomTile.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/LoadingScene.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Game/Night/Windows/PopupPickSoulReaper.h"
#include "Game/Night/Windows/PopupReadyReaper.h"
#include "Game/Night/Windows/PopupReaperBuff.h"
#include "Game/Night/Windows/PopupReaperLose.h"
#include "Game/Night/Windows/PopupReaperWin.h"
#include "engine/core/Core.h"

namespace vessim {
namespace {

constexpr int kAnswerFrames = 30;        // a person reads a window for half a second before answering
constexpr float kGraceSeconds = 5.f;     // watching on after the first result window
constexpr float kNightClockCap = 900.f;  // night seconds the hunt may take
constexpr float kRepathSeconds = 1.5f;   // a walk that stopped short asks again this often
constexpr float kRetreatBelow = 1.f / 3.f;
constexpr float kDoorStandOff = 1.f;     // how far outside the doorway it stands to hit the door
constexpr float kAdRetrySeconds = 2.f;   // a start by ad that found no ad ready is tried again
constexpr float kEntryCapSeconds = 120.f;

struct ReaperReport : NightRunReport {
    std::string entry = "none";  // how the monster choice was opened: "card", or "cardEntry" while locked
    int32_t level = 1, xp = 0, levelUps = 0, picks = 0, emptyPicks = 0;
    int32_t kills = 0, bots = 0, doorsBroken = 0;
    nlohmann::json cards = nlohmann::json::array();
};

class ReaperPilot : public ReportingPilot<ReaperReport, "ReaperPilot"> {
protected:
    // The way in goes on while the home is up, past the ready tap that marks the run entered (the
    // night loads after it), so this pilot plays its own frame.
    void play() override {
        ReaperReport& r = *report;
        const std::string& scene = engine::SceneManager::activeSceneName();
        if (scene == SceneHelper::SCENE_HOME || (!r.entered && scene != LoadingScene::SCENE_NAME && !scene.empty())) {
            enterFromHome();
            return;
        }
        VessimCitadelController* night = VessimCitadelController::instance();
        if (scene != SceneHelper::SCENE_GAME_NIGHT || !night) return;
        if (endIfRefused(*night, r)) return;
        // A save that never saw the night's tutorial overlay meets it here: it holds the start.
        if (overlay_.answer()) return;
        observe(*night);
        watchResults(*night);
        if (resultAt_ >= 0.f) {
            if (engine::Time::time() >= resultAt_ + kGraceSeconds) r.done = true;
            return;
        }
        if (night->elapsedTime() > kNightClockCap) {
            r.fail("no result within 900 s of night clock");
            r.done = true;
            return;
        }
        if (answerPicks(*night)) return;
        steer(*night);
    }

private:
    // ---- the way in: the reaper choice, its ad start, the ready window --------------------------

    void enterFromHome() {
        ReaperReport& r = *report;
        if (entryStarted_ < 0.f) entryStarted_ = engine::Time::unscaledTime();
        if (engine::Time::unscaledTime() > entryStarted_ + kEntryCapSeconds && !r.done) {
            r.fail("the reaper night could not be entered");
            r.done = true;
            return;
        }
        if (pointer.busy()) return;
        if (auto* ready = shown<PopupReadyReaper>()) {
            if (ready->isCounting()) return;
            if (!reading.readFor(ready->gameObject(), kAnswerFrames)) return;
            if (engine::GameObject* button = AutoplayPilot::readyButton(*ready)) {
                pointer.tap(button);
                r.entered = true;
            }
            return;
        }
        if (auto* pick = shown<PopupPickSoulReaper>()) {
            if (!reading.readFor(pick->gameObject(), kAnswerFrames)) return;
            if (engine::Time::unscaledTime() < lastAdTry_ + kAdRetrySeconds) return;
            if (engine::GameObject* button = PointerTapper::activeChild(pick->gameObject(), "ButtonPlayAd")) {
                pointer.tap(button);
                lastAdTry_ = engine::Time::unscaledTime();
            }
            return;
        }
        if (engine::SceneManager::activeSceneName() != SceneHelper::SCENE_HOME) return;
        if (engine::Time::unscaledTime() < entryStarted_ + 2.f || engine::Time::unscaledTime() < lastEntryTry_ + kAdRetrySeconds)
            return;
        tapReaperCard();
    }

    // The challenge page by its button on the page bar, then the card's enter button; a card still
    // locked (or a page a window keeps out of reach) leaves the card's own entry, as its tap runs it.
    void tapReaperCard() {
        ReaperReport& r = *report;
        MainUIPanel* panel = MainUIPanel::instance();
        CardChallengeSoulReaper* card = nullptr;
        for (const engine::Ref<MenuPageView>& page : panel ? panel->pageViews : std::vector<engine::Ref<MenuPageView>>{})
            if (!card && page) card = page->gameObject()->getComponentInChildren<CardChallengeSoulReaper>(true);
        const float now = engine::Time::unscaledTime();
        lastEntryTry_ = now;
        if (!card) return;
        if (pageTapsSince_ < 0.f) pageTapsSince_ = now;
        const ButtonText* enter = card->buttonEnter.get();
        const bool reachable = now - pageTapsSince_ < 3.f * kAdRetrySeconds &&
                               MainUIPanel::pageUnlockedChecker(MainUIPanel::PAGE_CHALLENGE_INDEX) && enter &&
                               enter->interactable();
        if (!reachable) {
            card->onClick();
            r.entry = "cardEntry";
            return;
        }
        if (panel->currentPage() != MainUIPanel::PAGE_CHALLENGE_INDEX) {
            for (const engine::Ref<PageScrollbarItem>& item : panel->scrollBarItems)
                if (item && item->pageIndex == MainUIPanel::PAGE_CHALLENGE_INDEX && item->buttonClick)
                    pointer.tap(item->buttonClick->gameObject());
            lastEntryTry_ = now - kAdRetrySeconds + 0.5f;  // the card once the page has moved in
            return;
        }
        pointer.tap(enter->gameObject());
        r.entry = "card";
    }

    // ---- the trace and the invariants ----------------------------------------------------------

    void event(const VessimCitadelController& night, const char* name, nlohmann::json fields = nlohmann::json::object()) {
        nlohmann::json e = {{"t", night.elapsedTime()}, {"event", name}};
        e.update(fields);
        report->event(std::move(e));
    }

    void observe(VessimCitadelController& night) {
        ReaperReport& r = *report;
        clock_.watch(night.isPausing(), night.elapsedTime(), r, "the night clock ran while paused");
        r.nightClock = night.elapsedTime();
        r.kills = night.killedHumanCount();
        r.bots = static_cast<int32_t>(RunEntry::nightBotPlayerIds.size());
        if (r.kills > lastKills_) event(night, "kill", {{"count", r.kills}});
        lastKills_ = r.kills;

        auto* boss = dynamic_cast<BossMain*>(Boss::main());
        if (!boss) return;
        if (boss->hp() < 0.0 || boss->hp() > boss->stat().maxHp + 1e-6) r.fail("the monster's HP left [0, max]");
        if (boss->xpProgress() < 0 || (boss->xpLevelUp() > 0 && boss->xpProgress() >= boss->xpLevelUp()))
            r.fail("the monster's experience left [0, needed)");
        if (boss->level() > r.level) {
            r.levelUps += boss->level() - r.level;
            event(night, "levelUp", {{"level", boss->level()}, {"xp", boss->xpProgress()}, {"needed", boss->xpLevelUp()}});
        }
        r.level = boss->level();
        r.xp = boss->xpProgress();

        VessimMap* map = VessimCitadelController::gameplayMap();
        if (!map) return;
        int32_t brokenNow = 0;
        for (const engine::Ref<Room>& room : map->listRoom) brokenNow += room && room->isBroken();
        if (brokenNow > r.doorsBroken) event(night, "doorBreak", {{"count", brokenNow}});
        r.doorsBroken = brokenNow;
    }

    void watchResults(VessimCitadelController& night) {
        ReaperReport& r = *report;
        PopupResultNight* win = shown<PopupReaperWin>();
        PopupResultNight* lose = shown<PopupReaperLose>();
        PopupResultNight* now = win ? win : lose;
        if (!now || now == resultShown_.get()) return;
        resultShown_ = engine::Ref<PopupResultNight>(now);
        r.resultWindows += (win && lose) ? 2 : 1;
        if (r.resultWindows > 1) {
            r.fail("a second result window");
            return;
        }
        r.result = win ? "Win" : "Lose";
        r.completePercent = night.getCompletePercent();
        resultAt_ = engine::Time::time();
        event(night, "result", {{"result", r.result}, {"kills", r.kills}, {"complete", r.completePercent}});
        // Picks opened by level-ups must all have been shown by now (the death closes the last).
        const int32_t asked = 1 + r.levelUps;
        const int32_t answered = r.picks + r.emptyPicks + declined_;
        if (r.result == "Win" && answered + 1 < asked) r.fail("a level-up without its pick");
    }

    // ---- the card windows --------------------------------------------------------------------------

    bool answerPicks(VessimCitadelController& night) {
        PopupReaperBuff* pick = shown<PopupReaperBuff>();
        if (!pick) {
            reading.forget();
            return false;
        }
        if (pick == answered_.get()) return false;
        // A window that opened with nothing to offer closes by itself.
        bool any = false;
        for (const auto& card : pick->listItem) any = any || (card && card->buffAsset);
        if (!any) {
            answered_ = engine::Ref<engine::Behaviour>(pick);
            ++report->emptyPicks;
            event(night, "pickEmpty");
            return false;
        }
        if (pointer.busy() || !reading.readFor(pick->gameObject(), kAnswerFrames)) return true;
        if (pick->isInitial()) {
            if (engine::GameObject* no = PointerTapper::activeChild(pick->gameObject(), "NodeRibbon_ButtonNo/ButtonNo")) {
                pointer.tap(no);
                answered_ = engine::Ref<engine::Behaviour>(pick);
                ++declined_;
                event(night, "pickDeclined");
            }
            return true;
        }
        for (const auto& ref : pick->listItem) {
            ILvReaperBuff* card = ref.get();
            if (!card || !card->buffAsset) continue;
            if (!VessimCitadelController::isReaperBuffPassPrecondition(card->buffAsset->buffType)) continue;
            pointer.tap(card->gameObject());
            answered_ = engine::Ref<engine::Behaviour>(pick);
            ++report->picks;
            report->cards.push_back(enumName(card->buffAsset->buffType));
            event(night, "pick", {{"card", enumName(card->buffAsset->buffType)}});
            return true;
        }
        return true;
    }

    // ---- the monster -------------------------------------------------------------------------------

    void steer(VessimCitadelController& night) {
        auto* boss = dynamic_cast<BossMain*>(Boss::main());
        if (!boss || !boss->isAlive()) return;
        if (!stick_ || stickOwner_.get() != boss) {
            stick_ = std::make_shared<PathJoystick>(boss->transform());
            stickOwner_ = engine::Ref<BossMain>(boss);
        }
        if (boss->joystickSource != stick_) boss->joystickSource = stick_;
        if (!boss->isSteering()) return;
        const engine::Vector3 at = boss->transform()->position();
        const float now = engine::Time::time();

        // Hurt: to the nearest spot, and stay until healed.
        if (boss->hpRate() < kRetreatBelow) retreating_ = true;
        if (retreating_) {
            if (boss->hpRate() >= 0.99f) {
                retreating_ = false;
            } else {
                if (engine::Transform* spot = nearestSpot(at)) goTo(spot->position(), now, "spot");
                return;
            }
        }
        Room* room = target_.get();
        if (!room || !stillWorthIt(*room)) {
            room = chooseRoom(at);
            target_ = engine::Ref<Room>(room);
            goal_.reset();
        }
        if (!room) {
            // Nobody behind a door: chase whoever stands about.
            if (const Player* p = nearestStanding(night, at)) goTo(p->transform()->position(), now, "chase", 1.f);
            return;
        }
        if (!room->isBroken()) {
            const RoomTile* door = room->tileDoor.get();
            if (!door) return;
            const engine::Vector3 d = door->transform()->position();
            const engine::Vector3 c = room->transform()->position();
            float ox = d.x - c.x, oy = d.y - c.y;
            const float len = std::sqrt(ox * ox + oy * oy);
            if (len > 1e-4f) {
                ox /= len;
                oy /= len;
            }
            goTo({d.x + ox * kDoorStandOff, d.y + oy * kDoorStandOff, d.z}, now, "door");
            return;
        }
        // The door is down: visit the occupied beds.
        Nearest<const RoomTile> nearestBed(at);
        for (const engine::Ref<RoomTile>& tile : room->listTileBed)
            if (tile && tile->player && !tile->player->isDestroying()) nearestBed.offer(tile.get(), tile->transform()->position());
        if (const RoomTile* bed = nearestBed.best()) goTo(bed->transform()->position(), now, "bed", 0.f);
    }

    static bool stillWorthIt(const Room& room) {
        for (const engine::Ref<Player>& p : room.listPlayer)
            if (p && !p->isDestroying()) return true;
        for (const engine::Ref<RoomTile>& tile : room.listTileBed)
            if (tile && tile->player && !tile->player->isDestroying()) return true;
        return false;
    }

    static Room* chooseRoom(engine::Vector3 at) {
        VessimMap* map = VessimCitadelController::gameplayMap();
        if (!map) return nullptr;
        Nearest<Room> nearest(at);
        for (const engine::Ref<Room>& ref : map->listRoom) {
            Room* room = ref.get();
            if (!room || !room->hasPlayer || !stillWorthIt(*room)) continue;
            // Broken rooms first: their sleepers are there for the taking.
            nearest.offer(room, room->transform()->position(), room->isBroken() ? 0.25f : 1.f);
        }
        return nearest.best();
    }

    static engine::Transform* nearestSpot(engine::Vector3 at) {
        VessimMap* map = VessimCitadelController::gameplayMap();
        if (!map) return nullptr;
        Nearest<engine::Transform> nearest(at);
        for (const engine::Ref<engine::Transform>& spot : map->listHpRecoverySpot)
            if (spot) nearest.offer(spot.get(), spot->position());
        return nearest.best();
    }

    static const Player* nearestStanding(const VessimCitadelController& night, engine::Vector3 at) {
        Nearest<const Player> nearest(at);
        for (const engine::Ref<Player>& p : night.listPlayer())
            if (p && !p->isDestroying() && !p->isSleeping) nearest.offer(p.get(), p->transform()->position());
        return nearest.best();
    }

    // Walks to `point`; asks again when the goal moved or the walk stopped short of it.
    void goTo(engine::Vector3 point, float now, const char* why, float moveTolerance = 0.3f) {
        const bool moved = !goal_ || planeDistance2(*goal_, point) > moveTolerance * moveTolerance + 1e-6f;
        if (moved || (!stick_->hasGoal() && now >= lastPath_ + kRepathSeconds &&
                      planeDistance2(stickOwner_->transform()->position(), point) > 0.04f)) {
            stick_->goTo({point.x, point.y});
            goal_ = point;
            lastPath_ = now;
            if (moved) why_ = why;
        }
    }

    TutorialOverlayAnswer overlay_{pointer};
    float entryStarted_ = -1.f;
    float lastAdTry_ = -1e9f;
    float lastEntryTry_ = -1e9f;
    float pageTapsSince_ = -1.f;
    engine::Ref<engine::Behaviour> answered_;
    int32_t declined_ = 0;
    engine::Ref<PopupResultNight> resultShown_;
    float resultAt_ = -1.f;
    PausedClockWatch clock_;
    int32_t lastKills_ = 0;

    std::shared_ptr<PathJoystick> stick_;
    engine::Ref<BossMain> stickOwner_;
    engine::Ref<Room> target_;
    std::optional<engine::Vector3> goal_;
    float lastPath_ = -1e9f;
    bool retreating_ = false;
    const char* why_ = "";
};

class ReaperAutoplay : public ReportDriver<ReaperReport> {
public:
    bool start(const AutoplayOptions& options) override {
        return startPilot<ReaperPilot>("ReaperPilot", options, report_);
    }
    std::string resultLine() const override {
        const ReaperReport& r = *report_;
        nlohmann::json j = {{"mode", "reaper"},           {"entry", r.entry},         {"result", r.result},       {"nightClock", r.nightClock},
                            {"bots", r.bots},             {"kills", r.kills},         {"level", r.level},
                            {"xp", r.xp},                 {"levelUps", r.levelUps},   {"picks", r.picks},
                            {"emptyPicks", r.emptyPicks}, {"cards", r.cards},         {"doorsBroken", r.doorsBroken},
                            {"completePercent", r.completePercent}};
        return r.resultLine(std::move(j), status() == 0, "the reaper night did not end in one result window");
    }
    int status() const override {
        const ReaperReport& r = *report_;
        return r.done && r.broken.empty() && r.resultWindows == 1 ? 0 : 1;
    }

};

}  // namespace

std::unique_ptr<AutoplayDriver> makeReaperAutoplay() { return std::make_unique<ReaperAutoplay>(); }

}  // namespace vessim
