// The automated player of the tower-defence mode (`--autoplay td --level N`). From the home screen
// it opens the level list by taps, scrolls it as a finger does until the level's item is in view,
// taps it, and then plays the run through the tiles' marks, the shop windows and the HUD's buttons
// (see TdAutoplayPolicy), answering the revive offer and the result window.
#include "Autoplay/TdAutoplay.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "App/GameContent.h"
#include "Autoplay/LobbyWalker.h"
#include "Autoplay/Nearest.h"
#include "Autoplay/PausedClockWatch.h"
#include "Autoplay/PointerSwipe.h"
#include "Autoplay/PointerTapper.h"
#include "Autoplay/ReportDriver.h"
#include "Autoplay/ReportingPilot.h"
#include "Autoplay/RunReport.h"
#include "Autoplay/TdShopTaps.h"
#include "Autoplay/TutorialOverlayAnswer.h"
#include "Popup/PopupAirdrop.h"
#include "Popup/PopupClaimReward.h"
#include "Game/Home/MainUIPanel.h"
#include "Game/TowerDefense/TdController.h"
#include "Helper/TdLevelHelper.h"
#include "Game/TowerDefense/TdMonster.h"
#include "Game/TowerDefense/TdPlayer.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomItem.h"
#include "Game/TowerDefense/TdRoomDoor.h"
#include "Game/TowerDefense/TdRoomTile.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Popup/PopupGamePause.h"
#include "Game/TowerDefense/Windows/PopupPlayerLoseTd.h"
#include "Game/Night/Windows/PopupPlayerWin.h"
#include "Game/Night/Windows/PopupResultNight.h"
#include "Popup/PopupReviveDoor.h"
#include "Game/TowerDefense/Windows/PopupSelectLevelTd.h"
#include "engine/core/Core.h"

namespace vessim {
namespace {

// A run ends at its first failed check.
struct TdRunReport : RunReport {
    TdRunReport() { endsAtFirstFailure = true; }
    int32_t level = 1;
    bool started = false;
    bool paused = false;
    bool home = false;
    GameResult result = GameResult::None;
    int32_t results = 0;
    float elapsed = 0;
    int32_t wave = 0, waves = 0, killed = 0, built = 0, upgraded = 0, revives = 0, reached = 0;
    int64_t gold = 0, energy = 0;
    double doorHp = 0;
};

// The scripted hand: two turrets by the door first, then the bed, then more turrets and their
// upgrades, the repair prop when the door is low, and the revive offer taken through its ad
// button. Every purchase is a tap on the tile's mark and one on the shop window's offer.
class TdAutoplayPolicy : public ReportingPilot<TdRunReport, "TdAutoplayPolicy"> {
protected:
    void playRun(TdRunReport& r) override {
        if (overlay_.answer()) return;
        TdController* c = TdController::instance().get();
        if (r.result != GameResult::None) {
            if (c) watchResult(*c, r);
            leaveResult(r);
            return;
        }
        if (!c) return;
        r.started = true;
        checkInvariants(*c, r);
        answerRevive(r);
        if (answerAirdrop()) return;
        pauseOnce(*c, r);
        if (shop_.busy()) {
            if (const auto done = shop_.update(pointer)) readPurchase(*done, r);
        } else if (TdPlayer* p = TdPlayer::main(); p && p->room() && !c->isPausing() && pauseStep_ != 1 && pauseStep_ != 2) {
            decideTimer_ -= engine::Time::deltaTime();
            if (decideTimer_ <= 0 && !pointer.busy()) {
                decideTimer_ = 0.5f;
                decide(*c, *p);
            }
        }
        if (static_cast<int32_t>(c->elapsedTime()) > lastSecond_) {
            lastSecond_ = static_cast<int32_t>(c->elapsedTime());
            writeTrace(r, "tick");
        }
        watchResult(*c, r);
    }

private:
    // The program starts as a person's would (the loading scene, then home). From the lobby: to the
    // challenge page, the tower-defence card's play button, then the level's item in the level
    // list, by taps. A profile whose challenge page is still locked cannot get there, and a locked
    // level is refused by the list: the run reports either.
    void enter(TdRunReport& r) override {
        if (!lobby_.settled(pointer)) return;
        const SessionRecorder* session = SessionRecorder::instance().get();
        if (levelTaps_ > 0 && session && session->lastGameMode() == GameplayType::TowerDefense) {
            r.entered = true;  // the list took the tap: the fade to the run is under way
            return;
        }
        bool grown = false;
        if (engine::GameObject* window = lobby_.levelWindow(pointer, PopupSelectLevelTd::TYPE_NAME, grown)) {
            if (!grown) return;
            if (TdLevelHelper::isLocked(r.level)) {
                r.fail("the level is locked");
                return;
            }
            if (swipe_.update()) return;
            const std::string item = "ScrollView/Content/ILvSelectLevel" + std::to_string(r.level);
            engine::GameObject* go = PointerTapper::activeChild(window, item);
            engine::GameObject* view = PointerTapper::activeChild(window, "ScrollView");
            if (go && view && !PointerTapper::isShownWithin(go, view)) {
                // Below (or above) the list's visible part: a finger drags the list first.
                if (++swipes_ > kListSwipeLimit) {
                    r.fail("the level list does not scroll to the level");
                    return;
                }
                swipe_.scrollTowards(go, view);
                return;
            }
            if (!go || ++levelTaps_ > 3) {
                r.fail("the level's item cannot be tapped");
                return;
            }
            pointer.tap(go);
            pointer.pause(30);
            return;
        }
        if (!MainUIPanel::pageUnlockedChecker(MainUIPanel::PAGE_CHALLENGE_INDEX)) {
            r.fail("the challenge page is locked");
            return;
        }
        if (lobby_.tapChallengeCard(pointer, "ButtonPlayTd") == LobbyWalker::Step::Failed) r.fail(lobby_.why());
    }

    // Once, some seconds into the waves: the HUD's pause button, then the pause window's resume.
    // The clock must stand still between the two and run again after.
    void pauseOnce(const TdController& c, TdRunReport& r) {
        if (pauseStep_ == 0 && c.elapsedTime() > 12.f && !c.isPausing() && !pointer.busy() && !shop_.busy()) {
            if (engine::GameObject* button = PointerTapper::findActive("ButtonPauseTd")) {
                pointer.tap(button);
                pauseStep_ = 1;
            }
        } else if (pauseStep_ == 1 && PointerTapper::findActive(PopupGamePause::TYPE_NAME)) {
            if (!c.isPausing()) r.fail("the pause window does not pause");
            if (++pauseFrames_ >= 60 && !pointer.busy()) {
                if (engine::GameObject* resume = PointerTapper::findActive("ButtonResume")) pointer.tap(resume);
                pauseStep_ = 2;
                writeTrace(r, "pause");
            }
        } else if (pauseStep_ == 2 && !PointerTapper::findActive(PopupGamePause::TYPE_NAME)) {
            if (c.isPausing() && ++pauseFrames_ > 180) r.fail("the pause window does not resume");
            if (!c.isPausing()) {
                pauseStep_ = 3;
                r.paused = true;
            }
        }
    }

    // The result's window is answered by its button: the defeat's plain reward, the win's confirm.
    // Both lead home, where the run ends.
    void leaveResult(TdRunReport& r) {
        if (resultTapped_) {
            if (engine::SceneManager::activeSceneName() == SceneHelper::SCENE_HOME) {
                r.home = true;
                r.done = true;
            } else if (++leaveFrames_ > 600) {
                r.fail("the result does not go home");
            }
            return;
        }
        const bool lost = r.result == GameResult::Lose;
        engine::GameObject* window = PointerTapper::findActive(lost ? PopupPlayerLoseTd::TYPE_NAME : PopupPlayerWin::TYPE_NAME);
        if (!window) {
            if (++leaveFrames_ > 600) r.fail("no result window");
            return;
        }
        if (++resultFrames_ < 60 || pointer.busy()) return;
        const std::string button = lost ? "ButtonGetReward" : std::string(PopupResultNight::BUTTON_CONFIRM);
        if (engine::GameObject* go = PointerTapper::activeChild(window, button)) {
            pointer.tap(go);
            resultTapped_ = true;
            leaveFrames_ = 0;
        }
    }

    void checkInvariants(const TdController& c, TdRunReport& r) {
        r.elapsed = c.elapsedTime();
        r.wave = c.nextWaveIndex();
        r.waves = c.waveCount();
        r.killed = c.killedMonsterCount();
        if (const TdPlayer* p = TdPlayer::main()) {
            r.gold = p->gold();
            r.energy = p->energy();
            if (p->gold() < 0 || p->energy() < 0) r.fail("negative balance");
        }
        if (const TdRoom* room = c.room())
            if (const TdRoomDoor* door = room->door()) {
                r.doorHp = door->hp();
                if (door->hp() < 0 || door->hp() > static_cast<double>(door->maxHp()) + 1e-6) r.fail("door hp out of range");
            }
        for (const engine::Ref<TdMonster>& m : c.listMonsterAlive)
            if (m && (m->hp < 0 || m->hp > m->stat.hp + 1e-6)) r.fail("monster hp out of range");
        clock_.watch(c.isPausing(), c.elapsedTime(), r, "the clock ran while paused");
    }

    static bool affordable(const TdPlayer& p, const TdRoomItemAsset& a) {
        return (a.priceGold <= 0 || p.gold() >= a.priceGold) && (a.priceEnergy <= 0 || p.energy() >= a.priceEnergy) &&
               p.isPassedPrecondition(a.preconditionType, a.preconditionLevel);
    }
    // A purchase is a tap on the tile's mark and one on the shop window's offer, as a finger's.
    bool build(TdController& c, TdPlayer& p, TdRoomItemType type) {
        const TdRoomItemAssetPtr asset = c.getItemAsset(type, 0);
        TdRoomTile* tile = nearestEmptyTile(c);
        if (!asset || !tile || p.isReachedItemLimit(type) || !affordable(p, *asset)) return false;
        return shop_.start(tile, type, TdShopTaps::Kind::Build);
    }

    bool upgrade(TdPlayer& p, TdRoomTile* tile) {
        if (!tile || !tile->nextItemAsset || !affordable(p, *tile->nextItemAsset)) return false;
        return shop_.start(tile, tile->itemType, TdShopTaps::Kind::Upgrade);
    }

    void readPurchase(const TdShopTaps::Outcome& done, TdRunReport& r) {
        const bool built = done.kind == TdShopTaps::Kind::Build;
        if (done.paidWithoutPlacing) r.fail(built ? "payment without the building" : "payment without the upgrade");
        if (!done.placed) return;
        ++(built ? r.built : r.upgraded);
        writeTrace(r, built ? "build" : "upgrade");
    }

    static TdRoomTile* nearestEmptyTile(const TdController& c) {
        const TdRoom* room = c.room();
        if (!room || !room->tileDoor) return nullptr;
        Nearest<TdRoomTile> nearest(room->tileDoor->transform()->position());
        for (const engine::Ref<TdRoomTile>& t : room->listTile)
            if (t && t->isEmpty()) nearest.offer(t.get(), t->transform()->position());
        return nearest.best();
    }

    void decide(TdController& c, TdPlayer& p) {
        const TdRoom* room = c.room();
        if (!room) return;
        if (const TdRoomDoor* door = room->door(); door && door->hpRate() < 0.5f && p.canUsePropRepair() && !pointer.busy())
            if (engine::GameObject* prop = PointerTapper::findActive("PropRepair")) {
                pointer.tap(prop);  // the HUD's repair button
                return;
            }
        if (p.turretCount() < 2) {
            build(c, p, TdRoomItemType::Turret);
            return;
        }
        if (TdRoomTile* bed = room->tileBed.get(); bed && bed->level < 2 && upgrade(p, bed)) return;
        if (p.turretCount() < 4 && build(c, p, TdRoomItemType::Turret)) return;
        if (TdRoomTile* bed = room->tileBed.get(); bed && bed->level < 4 && upgrade(p, bed)) return;
        if (build(c, p, TdRoomItemType::Turret)) return;
        TdRoomTile* cheapest = nullptr;
        for (const engine::Ref<TdRoomTile>& t : room->listTile)
            if (t && t->itemType == TdRoomItemType::Turret && t->nextItemAsset &&
                (!cheapest || t->nextItemAsset->priceGold < cheapest->nextItemAsset->priceGold))
                cheapest = t.get();
        upgrade(p, cheapest);
    }

    // The revive offer is taken through its ad button; should the ad not come, it is declined.
    // The airdrop's crate drifts over the field, so a tap meant for a tile's mark may land on it and
    // open its window: the window is answered as a person would, by its receive button, and the
    // reward window after it by its claim button.
    bool answerAirdrop() {
        engine::GameObject* window = PointerTapper::findActive(PopupAirdrop::TYPE_NAME);
        engine::GameObject* claim = PointerTapper::findActive(PopupClaimReward::TYPE_NAME);
        if (!window && !claim) {
            airdropFrames_ = 0;
            return false;
        }
        if (++airdropFrames_ < 30 || pointer.busy()) return true;
        engine::GameObject* button = claim ? PointerTapper::activeChild(claim, "ButtonClaim") : nullptr;
        if (!button) button = PointerTapper::activeChild(window, "NodeButtonReceive/ButtonReceive");
        if (!button) button = PointerTapper::activeChild(window, "NodeButtonReceive/ButtonReceiveAd");
        if (button) pointer.tap(button);
        airdropFrames_ = 0;
        return true;
    }

    void answerRevive(TdRunReport& r) {
        PopupReviveDoor* window = shown<PopupReviveDoor>();
        if (!window) {
            reviveFrames_ = 0;
            reviveTaps_ = 0;
            return;
        }
        // Half a second to open, then the ad button; still open some seconds later, the close button.
        const int32_t due = reviveTaps_ == 0 ? 30 : 300;
        if (reviveTaps_ > 1 || ++reviveFrames_ < due || pointer.busy()) return;
        const bool accept = reviveTaps_ == 0;
        engine::GameObject* button = PointerTapper::activeChild(window->gameObject(), accept ? "ButtonReviveAd" : "ButtonClose");
        if (!button) return;
        pointer.tap(button);
        ++reviveTaps_;
        reviveFrames_ = 0;
        if (accept) ++r.revives;
        writeTrace(r, accept ? "reviveAccept" : "reviveDecline");
    }

    void watchResult(const TdController& c, TdRunReport& r) {
        const SessionRecorder* session = SessionRecorder::instance().get();
        GameResult seen = GameResult::None;
        if (c.gameState == GameStateVessim::Ended && TdLevelHelper::reached() > r.level) seen = GameResult::Win;
        else if (!TdPlayer::main() && session && session->lastGameResult() == GameResult::Lose) seen = GameResult::Lose;
        if (seen == GameResult::None) return;
        if (r.result == GameResult::None) {
            r.result = seen;
            ++r.results;
            r.reached = TdLevelHelper::reached();
            writeTrace(r, "result");
        } else if (seen != r.result) {
            r.fail("two results");
        }
    }

    void writeTrace(TdRunReport& r, const char* event) {
        if (!r.trace) return;
        std::ostringstream line;
        line << "{\"event\":\"" << event << "\",\"frame\":" << engine::Time::frameCount() << ",\"elapsed\":" << r.elapsed
             << ",\"wave\":" << r.wave << ",\"killed\":" << r.killed << ",\"gold\":" << r.gold << ",\"energy\":" << r.energy
             << ",\"door\":" << r.doorHp << ",\"built\":" << r.built << ",\"upgraded\":" << r.upgraded << "}";
        r.line(line.str());
    }

    static constexpr int32_t kListSwipeLimit = 12;

    TutorialOverlayAnswer overlay_{pointer};
    PointerSwipe swipe_;
    int32_t swipes_ = 0;
    TdShopTaps shop_;
    bool resultTapped_ = false;
    LobbyWalker lobby_{30};
    int32_t levelTaps_ = 0;
    int32_t pauseStep_ = 0, pauseFrames_ = 0;
    int32_t resultFrames_ = 0, leaveFrames_ = 0;
    float decideTimer_ = 0;
    int32_t lastSecond_ = -1;
    int32_t reviveFrames_ = 0, reviveTaps_ = 0;
    PausedClockWatch clock_;
    int32_t airdropFrames_ = 0;
};

class TdAutoplay : public ReportDriver<TdRunReport> {
public:
    bool start(const AutoplayOptions& options) override {
        if (options.level < 1 || options.level > TdLevelHelper::MAX_LEVEL) {
            std::fprintf(stderr, "td: --level must be 1..%d\n", TdLevelHelper::MAX_LEVEL);
            return false;
        }
        report_->level = options.level;
        if (!placePilot<TdAutoplayPolicy>("TdAutoplay", options, report_)) return false;
        SceneHelper::loadScene(firstSceneName());
        return true;
    }
    std::string resultLine() const override {
        const TdRunReport& r = *report_;
        std::ostringstream out;
        out << "{\"mode\":\"td\",\"level\":" << r.level << ",\"result\":\"" << enumName(r.result) << "\",\"elapsed\":" << r.elapsed
            << ",\"wave\":" << r.wave << ",\"waves\":" << r.waves << ",\"killed\":" << r.killed << ",\"gold\":" << r.gold
            << ",\"energy\":" << r.energy << ",\"built\":" << r.built << ",\"upgraded\":" << r.upgraded
            << ",\"revives\":" << r.revives << ",\"reachedLevel\":" << r.reached << ",\"rewards\":[";
        // What the result window was asked to credit (its button tapped, then home): a defeat's plain
        // consolation; a win credits none.
        if (r.result == GameResult::Lose && r.home) out << "{\"amount\":" << PopupPlayerLoseTd::REWARD_PLAIN << ",\"rewardType\":\"Diamond\"}";
        out << "]"
            << ",\"paused\":" << (r.paused ? "true" : "false") << ",\"home\":" << (r.home ? "true" : "false")
            << ",\"finished\":" << (r.done ? "true" : "false") << ",\"invariant\":\""
            << (r.broken.empty() ? "ok" : r.broken.front()) << "\"}";
        return out.str();
    }
    int status() const override {
        const TdRunReport& r = *report_;
        return !r.broken.empty() || !r.started || r.results != 1 || !r.home ? 1 : 0;
    }

};

}  // namespace

std::unique_ptr<AutoplayDriver> makeTdAutoplay() { return std::make_unique<TdAutoplay>(); }

}  // namespace vessim
