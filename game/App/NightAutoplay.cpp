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
//   - it presses the repair, shield and stun props of its own room when its door suffers;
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
#include "App/NightAutoplay.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/Autoplay.h"
#include "App/AutoplayExitReason.h"
#include "App/AutoplayPilot.h"
#include "App/AutoplayPointer.h"
#include "App/HomeAutoplay.h"
#include "App/NightTestEntry.h"
#include "App/TutorialOverlayAnswer.h"
#include "Game/Night/Boss.h"
#include "Game/Home/LobbyWidgets.h"
#include "Game/Home/MainUIPanel.h"
#include "Game/Home/MenuPageView.h"
#include "Game/Home/PageWorld.h"
#include "Game/Home/PageScrollbarItem.h"
#include "Game/Night/JoystickSources.h"
#include "Game/Night/Player.h"
#include "Game/Night/PlayerMain.h"
#include "Game/Night/Room.h"
#include "Game/Night/RoomDoor.h"
#include "Game/Night/RoomTile.h"
#include "Records/StageGameOption.h"
#include "Game/Night/SurvivorBrain.h"
#include "Game/Night/VessimCitadelController.h"
#include "Game/Night/VessimMap.h"
#include "Game/Shared/WinningReason.h"
#include "Helper/DiamondHelper.h"
#include "Helper/GameplayHelper.h"
#include "Helper/PackageItem.h"
#include "Helper/StageHelper.h"
#include "Helper/StaminaHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/LoadingScene.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Meta/Airdrop.h"
#include "Popup/PopupAirdrop.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupEndlessBuff.h"
#include "Popup/PopupGetRandomItem.h"
#include "Popup/PopupPlayerLose.h"
#include "Popup/PopupPlayerWin.h"
#include "Popup/PopupReady.h"
#include "Popup/PopupReadyEndless.h"
#include "Popup/PopupReviveDoor.h"
#include "Popup/PopupTryCharacter.h"
#include "Popup/RoomItemPurchase.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"

namespace vessim {
namespace {

constexpr int kAnswerFrames = 30;        // a person reads a window for half a second before answering
constexpr int kTapAirdropFrames = 45;    // and needs a moment to tap a drifting crate
constexpr float kBedStartDelay = 1.f;    // engine seconds after the placing before it runs
constexpr float kRepathSeconds = 2.f;    // a stuck walk asks for a new path this often
constexpr float kGraceSeconds = 5.f;     // watching on after the first result window
constexpr float kCapOverNight = 120.f;   // engine seconds past the night's length before giving up
constexpr float kHomeSeconds = 30.f;     // from the confirm to the home scene (a fade and an interstitial)
// The props: repair below half the door, the shield below a fifth, the stun while the door is
// under a third and a monster is at it.
constexpr float kRepairBelow = 0.5f;
constexpr float kShieldBelow = 0.2f;
constexpr float kStunBelow = 0.35f;
// The entry: the home screen settles this long before the start or the card is taken, the endless
// ready window has this long to appear after the card, and the night must have begun within the last.
constexpr float kHomeSettleSeconds = 2.f;
constexpr float kEntryRetrySeconds = 3.f;
constexpr float kEntrySeconds = 120.f;

}  // namespace

struct NightReport {
    int32_t stage = 1;
    int32_t aiLevel = 1;
    bool entered = false;
    bool done = false;
    bool home = false;  // the survival night: the home scene came up after the result's confirm
    std::string result = "None";
    std::string reason;
    int32_t resultWindows = 0;
    float nightClock = 0;
    int32_t monstersKilled = 0;
    int32_t monstersSpawned = 0;
    int32_t survivorsDead = 0;
    float completePercent = 0;
    int32_t reachedStage = 0;
    int32_t purchases = 0;
    int32_t airdrops = 0;
    int32_t revives = 0;
    int32_t tutorialTaps = 0;  // the captions of the first night's overlay tapped away
    nlohmann::json rewards = nlohmann::json::array();
    // The endless night: its cap in seconds of game time, how it was entered, its waves and buffs.
    bool endless = false;
    std::optional<float> capSeconds;
    bool capped = false;
    std::string entry;
    int32_t waves = 0;
    int32_t generatedWaves = 0;
    nlohmann::json buffs = nlohmann::json::array();
    std::vector<std::string> broken;  // invariants that failed
    std::unique_ptr<std::ofstream> trace;

    void event(nlohmann::json e) {
        if (!trace || !*trace) return;
        // Flushed line by line: a run cut short still leaves its trace.
        *trace << e.dump() << '\n' << std::flush;
    }
    void fail(const std::string& what) {
        for (const std::string& b : broken)
            if (b == what) return;
        if (broken.size() < 8) broken.push_back(what);
    }
    // The survival night's run is over well: one result window, confirmed, and home reached.
    bool endedWell() const { return done && broken.empty() && resultWindows == 1 && home; }
};

namespace {

// What a survivor owns, tile by tile (bed, door, then its items): how a purchase shows.
struct Holding {
    engine::Ref<RoomTile> tile;
    RoomItemType type = RoomItemType::None;
    int32_t level = 0;
};

std::vector<Holding> holdingsOf(const Player& survivor) {
    std::vector<Holding> now;
    auto hold = [&now](RoomTile* tile) {
        if (tile && !tile->isEmpty()) now.push_back({engine::Ref<RoomTile>(tile), tile->itemType, tile->level});
    };
    hold(survivor.tileBed.get());
    if (Room* room = survivor.room.get()) hold(room->tileDoor.get());
    for (const engine::Ref<RoomTile>& tile : survivor.listTile) hold(tile.get());
    return now;
}

// The holding of `now` that stood on the same tile as the same item before, or none.
const Holding* heldBefore(const std::vector<Holding>& then, const Holding& now) {
    for (const Holding& b : then)
        if (b.tile.get() == now.tile.get() && b.type == now.type) return &b;
    return nullptr;
}

class NightPilot : public engine::Behaviour {
public:
    std::shared_ptr<NightReport> report;

    const char* typeName() const override { return "NightPilot"; }

protected:
    void update() override {
        NightReport& r = *report;
        pointer_.update();
        if (r.done) return;
        const std::string& scene = engine::SceneManager::activeSceneName();
        if (r.endless && capComing()) {
            endAtCap();
            return;
        }
        if (!r.entered) {
            enterNight(scene);
            return;
        }
        if (confirmedAt_ >= 0.f) {
            comeHome(scene);
            return;
        }
        VessimCitadelController* night = VessimCitadelController::instance();
        if (scene != SceneHelper::SCENE_GAME_NIGHT || !night) return;
        if (night->isRefused() && !r.done) {
            r.fail("the night could not be played");
            r.done = true;
            return;
        }
        if (r.endless && !night->isModeEndless() && !r.done) {
            r.fail("the night entered is not an endless night");
            r.done = true;
            return;
        }
        // A new player's first night opens on its tutorial overlay, which holds the night's start.
        if (answerOverlay(*night)) return;
        if (!cap_ && !r.endless) cap_ = engine::Time::time() + nightCap(*night);
        observe(*night);
        if (r.endless) observeWaves(*night);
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
        steer(*night);
        useProps();
        answerWindows();
    }

public:
    // The longest the night may run, from its first frame: preparation, the stage's length and a margin.
    static float nightCap(const VessimCitadelController& night) {
        const float length = night.survivalAsset() ? static_cast<float>(night.survivalAsset()->duration) : 600.f;
        return night.prepairationTime() + length + kCapOverNight;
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

    // ---- the entry -------------------------------------------------------------------------------

    // From the home screen to the night scene, as a person goes: the first visit's windows answered,
    // then the play page's start (the survival night) or the endless card, the lent-hero offer
    // declined, ready tapped.
    void enterNight(const std::string& scene) {
        NightReport& r = *report;
        const float now = engine::Time::unscaledTime();
        if (scene == SceneHelper::SCENE_GAME_NIGHT) {
            r.entered = true;
            return;
        }
        if (scene.empty() || scene == LoadingScene::SCENE_NAME) return;
        if (entryStartedAt_ < 0.f) entryStartedAt_ = now;
        if (now - entryStartedAt_ > kEntrySeconds) {
            r.fail(r.endless ? "the endless night did not begin" : "the night did not begin");
            r.done = true;
            return;
        }
        if (pointer_.busy()) return;
        if (firstVisit_.answer()) {
            quietSince_ = engine::Time::time();
            return;
        }
        if (auto* offer = shown<PopupTryCharacter>()) {
            // The lent hero costs an ad: declined.
            if (!reading_.readFor(offer->gameObject(), kAnswerFrames)) return;
            if (offer != entryAnswered_.get()) r.event({{"event", "tryHero"}, {"hero", offer->heroId()}, {"declined", true}});
            entryAnswered_ = engine::Ref<engine::Behaviour>(offer);
            tapChild(offer, PopupTryCharacter::BUTTON_CLOSE);
            return;
        }
        if (answerReady<PopupReady>()) return;
        if (r.endless) {
            enterEndless(scene, now);
            return;
        }
        reading_.forget();
        // The home screen settles (nothing asked for a while, in game time: an advertisement stops
        // it), then the start is taken once; the ready window opens after the lobby's exit fade.
        if (scene != SceneHelper::SCENE_HOME || entryTakenAt_ >= 0.f) return;
        if (quietSince_ < 0.f) quietSince_ = engine::Time::time();
        if (engine::Time::time() - quietSince_ < kHomeSettleSeconds) return;
        takeStart();
    }

    // A ready window (the survival or the endless one): ready is tapped once the lent-hero offer
    // has been answered (the window ignores it before) and while it is not counting yet.
    template <class Ready>
    bool answerReady() {
        Ready* ready = shown<Ready>();
        if (!ready) return false;
        if (!ready->isReadyUnlocked || ready->isCounting() || !reading_.readFor(ready->gameObject(), kAnswerFrames)) return true;
        if (ready != entryAnswered_.get()) report->event({{"event", "ready"}});
        entryAnswered_ = engine::Ref<engine::Behaviour>(ready);
        if (engine::GameObject* button = readyButton(*ready)) pointer_.tap(button);
        return true;
    }

    // The play page's start for the stage, as its button runs it.
    void takeStart() {
        NightReport& r = *report;
        StageGameOption option;
        option.delay = PageWorld::ENTER_FADE_DELAY;
        GameplayHelper::enterGame(GameMode::Night, r.stage - 1, option);
        r.entry = "start";
        r.event({{"event", "start"}, {"stage", r.stage}});
        entryTakenAt_ = engine::Time::unscaledTime();
    }

    // ---- the endless night's entry and cap -----------------------------------------------------

    // The program stops at the cap of game time: the run ends on the frame before it.
    bool capComing() const {
        const std::optional<float>& cap = report->capSeconds;
        return cap && engine::Time::unscaledTime() + 1.5f * engine::Time::unscaledDeltaTime() >= *cap;
    }

    void endAtCap() {
        NightReport& r = *report;
        r.done = true;
        VessimCitadelController* night = VessimCitadelController::instance();
        if (!night || !r.entered || night->elapsedTime() <= 0.f) {
            r.fail("the cap came before the endless night was underway");
            return;
        }
        if (resultAt_ >= 0.f) return;  // the user's death already ended it
        r.capped = true;
        r.result = "Capped";
        r.completePercent = night->getCompletePercent();
        event(*night, "capped", {{"waves", night->bossWaveIndex()}, {"complete", r.completePercent}});
    }

    // The endless ready window, then the card (from the home screen) or the card's own entry.
    void enterEndless(const std::string& scene, float now) {
        if (answerReady<PopupReadyEndless>()) {
            readyShown_ = true;
            return;
        }
        reading_.forget();
        // A tap that did not bring the ready window (something covered the card) is tried again.
        if (entryTakenAt_ >= 0.f && (readyShown_ || now - entryTakenAt_ < kEntryRetrySeconds)) return;
        if (scene != SceneHelper::SCENE_HOME) homeSince_ = -1.f;
        else if (homeSince_ < 0.f) homeSince_ = now;
        if (homeSince_ >= 0.f) {
            if (now - homeSince_ >= kHomeSettleSeconds) enterFromHome();
            return;
        }
        if (now - entryStartedAt_ < 2.f * kHomeSettleSeconds) return;
        enterByReadyWindow();
    }

    // Away from the home screen (or with no card on it): the card's game entry, which sets the
    // endless mode and opens the ready window.
    void enterByReadyWindow() {
        VessimCitadelController::playMode = PlayMode::Endless;
        VessimCitadelController::gameplayMapId = 1;
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupReadyEndless();
        report->entry = "readyWindow";
        entryTakenAt_ = engine::Time::unscaledTime();
    }

    void enterFromHome() {
        NightReport& r = *report;
        // The card stands on the challenge page, which is switched off while another page shows.
        MainUIPanel* lobby = MainUIPanel::instance();
        CardEndlessChallenge* card = nullptr;
        for (const engine::Ref<MenuPageView>& page : lobby ? lobby->pageViews : std::vector<engine::Ref<MenuPageView>>{})
            if (!card && page) card = page->gameObject()->getComponentInChildren<CardEndlessChallenge>(true);
        if (!card) {
            enterByReadyWindow();
            return;
        }
        engine::GameObject* cardGo = card->gameObject();
        if (StaminaHelper::stamina() < CardEndlessChallenge::STAMINA_COST) {
            r.fail("not enough stamina for the endless card");
            r.done = true;
            return;
        }
        const float now = engine::Time::unscaledTime();
        if (pageTapsSince_ < 0.f) pageTapsSince_ = now;
        // A window over the lobby that the taps cannot get past leaves the card's own entry.
        const bool pageReachable = now - pageTapsSince_ < 3.f * kEntryRetrySeconds;
        if (pageReachable && MainUIPanel::pageUnlockedChecker(MainUIPanel::PAGE_CHALLENGE_INDEX)) {
            // The challenge page first, by its button on the page bar; then the card on it.
            MainUIPanel* panel = MainUIPanel::instance();
            if (panel && panel->currentPage() != MainUIPanel::PAGE_CHALLENGE_INDEX) {
                for (const engine::Ref<PageScrollbarItem>& item : panel->scrollBarItems)
                    if (item && item->pageIndex == MainUIPanel::PAGE_CHALLENGE_INDEX && item->buttonClick)
                        pointer_.tap(item->buttonClick->gameObject());
                return;
            }
            pointer_.tap(cardGo);
            r.entry = "card";
        } else {
            // The page opens from the fifth night on: the card's own entry, as its tap runs it.
            card->onClick();
            r.entry = "cardEntry";
        }
        entryTakenAt_ = engine::Time::unscaledTime();
    }

    void tapChild(engine::Component* window, std::string_view path) {
        if (engine::GameObject* go = PointerTapper::activeChild(window->gameObject(), path)) pointer_.tap(go);
    }

    // ---- the endless waves and buffs -----------------------------------------------------------

    // Each wave in the second its table gives it: the authored ones, then 20 s generated ones.
    void observeWaves(VessimCitadelController& night) {
        NightReport& r = *report;
        const int32_t authored = night.endlessAsset() ? static_cast<int32_t>(night.endlessAsset()->listWave.size()) : 0;
        const auto second = static_cast<int32_t>(std::floor(night.elapsedTime()));
        while (wavesSeen_ < night.bossWaveIndex()) {
            const WaveAsset wave = night.getWaveAssetEndlessMode(wavesSeen_);
            if (second != waveDueAt_) r.fail("an endless wave came off its second");
            nlohmann::json monsters = nlohmann::json::array();
            for (const WaveBoss& b : wave.listBoss) monsters.push_back({{"id", b.id}, {"level", b.level}});
            event(night, "wave", {{"index", wavesSeen_}, {"due", waveDueAt_}, {"generated", wavesSeen_ >= authored},
                                  {"monsters", monsters}});
            waveDueAt_ += std::max(wave.duration, 1);
            ++wavesSeen_;
        }
        r.waves = wavesSeen_;
        r.generatedWaves = std::max(wavesSeen_ - authored, 0);
        // Every warning wave that came had its buff window before it.
        for (; nextWarningWave_ < wavesSeen_; nextWarningWave_ += 3)
            if (std::find(offeredWaves_.begin(), offeredWaves_.end(), nextWarningWave_) == offeredWaves_.end())
                r.fail("a warning wave came without its buff window");
    }

    // The buff window: checked when it opens, answered by tapping the free buff (the rare one when
    // there is no free one).
    bool answerEndlessBuff(VessimCitadelController* night) {
        auto* window = shown<PopupEndlessBuff>();
        if (!window) return false;
        NightReport& r = *report;
        if (window != buffSeen_.get()) {
            buffSeen_ = engine::Ref<PopupEndlessBuff>(window);
            buffTapped_ = false;
            if (night) {
                const int32_t next = night->bossWaveIndex();
                const int32_t remaining = night->nextWaveTime() - static_cast<int32_t>(std::floor(night->elapsedTime()));
                if (!GameplayHelper::isWarningWaveEndless(next) || remaining > 5 || remaining < 0)
                    r.fail("the buff window opened off its mark");
                if (std::find(offeredWaves_.begin(), offeredWaves_.end(), next) != offeredWaves_.end())
                    r.fail("two buff windows before one wave");
                offeredWaves_.push_back(next);
                event(*night, "buffOffer", {{"wave", next}, {"remaining", remaining}});
            }
        }
        if (!reading_.readFor(window->gameObject(), kAnswerFrames)) return true;
        ILvEndlessBuff* pick = nullptr;
        for (ILvEndlessBuff* item : {window->itemOrdinary.get(), window->itemRare.get()})
            if (!pick && item && item->hasBuff() && item->gameObject()->activeInHierarchy()) pick = item;
        if (!pick) return true;  // nothing offered: the window stays for a person to close
        if (!buffTapped_) {
            buffTapped_ = true;
            r.buffs.push_back(enumName(pick->buffAsset.buffType));
            if (night) event(*night, "buffPick", {{"buff", enumName(pick->buffAsset.buffType)}, {"rare", pick->isRare}});
        }
        tapChild(pick, "ButtonSelect");
        return true;
    }

    // ---- the trace and the invariants ----------------------------------------------------------

    nlohmann::json at(const VessimCitadelController& night) const {
        return {{"f", engine::Time::frameCount() - firstFrame_}, {"t", night.elapsedTime()}};
    }
    void event(const VessimCitadelController& night, const char* name, nlohmann::json fields = nlohmann::json::object()) {
        nlohmann::json e = at(night);
        e["event"] = name;
        e.update(fields);
        report->event(std::move(e));
    }

    void observe(VessimCitadelController& night) {
        NightReport& r = *report;
        if (firstFrame_ < 0) firstFrame_ = engine::Time::frameCount();
        const bool paused = night.isPausing();
        const bool wasPaused = paused && wasPaused_;
        if (wasPaused && night.elapsedTime() != lastClock_) r.fail("the night clock ran while paused");
        lastClock_ = night.elapsedTime();
        wasPaused_ = paused;
        r.nightClock = night.elapsedTime();
        r.monstersKilled = night.killedBossCount();
        r.survivorsDead = night.killedHumanCount();

        observeDoors(night, wasPaused);
        observeMonsters(night, wasPaused);
        observeSurvivors(night, wasPaused);
        observeHoldings(night);
        observeBots(night);
    }

    // The bots, for the balance: the bed each lies down in, what each builds and upgrades at what
    // price (the record's, after the bot's own discounts), and the gold each earns per minute of
    // night clock.
    void observeBots(VessimCitadelController& night) {
        if (bots_.empty())
            for (const engine::Ref<Player>& p : night.listPlayer())
                if (p && !p->isMain()) bots_.push_back({p, p->playerInfo.id});
        const auto minute = static_cast<int32_t>(night.elapsedTime() / 60.f);
        for (size_t index = 0; index < bots_.size(); ++index) {
            BotSeen& b = bots_[index];
            Player* bot = b.player.get();
            if (!bot || bot->isDestroying()) continue;
            if (bot->isSleeping && !b.inBed) {
                b.inBed = true;
                b.goldAtMinute = bot->gold;
                event(night, "botBed", {{"bot", index}, {"hero", b.heroId}, {"room", roomIndex(bot->room.get())}});
            }
            std::vector<Holding> now = holdingsOf(*bot);
            for (const Holding& h : now) {
                const Holding* was = heldBefore(b.holdings, h);
                if (was && h.level <= was->level) continue;
                // A shared door goes to the room's first sleeper, not to every sleeper behind it.
                if (h.type == RoomItemType::Door && bot->room && !bot->room->listPlayer.empty() &&
                    bot->room->listPlayer.front().get() != bot)
                    continue;
                const bool upgrade = was != nullptr;
                const RoomItemAssetPtr record = VessimCitadelController::getItemAsset(h.type, h.level);
                const RoomItemPrice price = record ? RoomItemPurchase::computePrices(bot, h.type, *record, upgrade) : RoomItemPrice{};
                // The bed and the door each bot starts with are not bought.
                if (!upgrade && b.holdings.empty() && (h.type == RoomItemType::Bed || h.type == RoomItemType::Door)) continue;
                b.spentGold += price.gold;
                event(night, upgrade ? "botUpgrade" : "botBuild",
                      {{"bot", index}, {"hero", b.heroId}, {"item", enumName(h.type)}, {"level", h.level}, {"gold", price.gold}, {"energy", price.energy}});
            }
            b.holdings = std::move(now);
        }
        if (minute <= botMinute_) return;
        botMinute_ = minute;
        for (size_t index = 0; index < bots_.size(); ++index) {
            BotSeen& b = bots_[index];
            const Player* bot = b.player.get();
            if (!bot || bot->isDestroying() || !b.inBed) continue;
            event(night, "botIncome", {{"bot", index}, {"hero", b.heroId}, {"minute", minute}, {"gold", bot->gold - b.goldAtMinute + b.spentGold}});
            b.goldAtMinute = bot->gold;
            b.spentGold = 0;
        }
    }

    void observeDoors(VessimCitadelController& night, bool wasPaused) {
        VessimMap* map = VessimCitadelController::gameplayMap();
        if (!map) return;
        if (doors_.size() != map->listRoom.size()) doors_.assign(map->listRoom.size(), DoorSeen{});
        for (size_t i = 0; i < map->listRoom.size(); ++i) {
            const Room* room = map->listRoom[i].get();
            const RoomDoor* door = room ? room->door.get() : nullptr;
            DoorSeen& seen = doors_[i];
            if (door) {
                const double hp = door->hp();
                if (hp < 0.0 || hp > static_cast<double>(door->maxHp())) report->fail("a door's HP left [0, max]");
                if (seen.hp >= 0.0 && hp < seen.hp) {
                    if (wasPaused) report->fail("a door took damage while paused");
                    event(night, "doorHit", {{"room", i}, {"hp", hp}, {"max", door->maxHp()}});
                }
                seen.hp = hp;
            }
            const bool broken = room && room->isBroken();
            if (broken && !seen.broken) event(night, "doorBreak", {{"room", i}, {"user", room->hasMainPlayer}});
            seen.broken = broken;
        }
    }

    void observeMonsters(VessimCitadelController& night, bool wasPaused) {
        for (const engine::Ref<Boss>& ref : night.listBossAlive()) {
            Boss* boss = ref.get();
            if (!boss) continue;
            bool known = false;
            for (const MonsterSeen& m : monsters_) known = known || m.boss.get() == boss;
            if (known) continue;
            monsters_.push_back({ref, boss->bossAsset().id, boss->hp(), true, {}});
            ++report->monstersSpawned;
            event(night, "spawn", {{"monster", boss->bossAsset().id}, {"level", boss->level()}, {"hp", boss->hp()}});
        }
        for (MonsterSeen& m : monsters_) {
            Boss* boss = m.boss.get();
            const bool alive = boss && boss->isAlive();
            if (boss) {
                if (wasPaused && boss->hp() < m.hp) report->fail("a monster took damage while paused");
                std::vector<float> cooldowns;
                for (const auto& [effect, stat] : Boss::mapEffectOnEachAttack()) cooldowns.push_back(boss->getCurrentEffectCooldown(effect));
                if (wasPaused && m.cooldowns.size() == cooldowns.size() && m.cooldowns != cooldowns)
                    report->fail("a monster's effect aged while paused");
                m.cooldowns = std::move(cooldowns);
                m.hp = boss->hp();
            }
            if (m.alive && !alive) event(night, "monsterDeath", {{"monster", m.id}});
            m.alive = alive;
        }
    }

    void observeSurvivors(VessimCitadelController& night, bool wasPaused) {
        if (!survivorsTaken_ && !night.listPlayer().empty()) {
            survivorsTaken_ = true;
            for (const engine::Ref<Player>& p : night.listPlayer())
                if (p) survivors_.push_back({p, p->playerInfo.id, p->isMain()});
        }
        for (SurvivorSeen& s : survivors_) {
            // A dead survivor's object goes at the end of the frame: its death shows at once.
            if (s.gone || (s.player && !s.player->isDestroying())) continue;
            s.gone = true;
            if (wasPaused) report->fail("a survivor died while paused");
            event(night, "death", {{"hero", s.heroId}, {"user", s.isMain}});
        }
        if (const Player* user = Player::main()) {
            if (user->doorReviveCount > revives_) {
                revives_ = user->doorReviveCount;
                revivedNow_ = true;
                event(night, "revive", {{"count", revives_}});
            }
        }
    }

    void observeHoldings(VessimCitadelController& night) {
        Player* user = Player::main();
        if (!user) return;
        std::vector<Holding> now = holdingsOf(*user);

        bool placed = false;
        for (const Holding& h : now) {
            const Holding* before = heldBefore(holdings_, h);
            if (!before) {
                placed = true;
                ++report->purchases;
                event(night, "build", {{"item", enumName(h.type)}, {"level", h.level}, {"gold", user->gold}, {"energy", user->energy}});
            } else if (h.level > before->level) {
                // A revive raises the door a level for free.
                if (revivedNow_ && h.type == RoomItemType::Door) continue;
                placed = true;
                ++report->purchases;
                event(night, "upgrade", {{"item", enumName(h.type)}, {"level", h.level}, {"gold", user->gold}, {"energy", user->energy}});
            }
        }
        for (const Holding& b : holdings_) {
            bool still = false;
            for (const Holding& h : now) still = still || (h.tile.get() == b.tile.get() && h.type == b.type);
            if (!still && b.tile) event(night, "clear", {{"item", enumName(b.type)}});
        }
        const bool spent = walletSeen_ && (user->gold < lastGold_ || user->energy < lastEnergy_);
        if (spent && !placed) report->fail("a purchase without a placed item");
        holdings_ = std::move(now);
        revivedNow_ = false;
        lastGold_ = user->gold;
        lastEnergy_ = user->energy;
        walletSeen_ = true;
    }

    // ---- the user's survivor -------------------------------------------------------------------

    void steer(VessimCitadelController& night) {
        auto* user = dynamic_cast<PlayerMain*>(Player::main());
        if (!user) return;
        if (!stick_ || stickOwner_.get() != user) {
            stick_ = std::make_shared<PathJoystick>(user->transform());
            stickOwner_ = engine::Ref<PlayerMain>(user);
            placedAt_ = engine::Time::time();
        }
        if (user->joystickSource != stick_) user->joystickSource = stick_;
        if (user->isSleeping) {
            if (!brainStarted_) startBrain(night, *user);
            return;
        }
        if (engine::Time::time() < placedAt_ + kBedStartDelay) return;
        RoomTile* bed = bed_.get();
        if (!bed || (bed->player && bed->player.get() != user)) {
            bed = nearestFreeBed(*user);
            bed_ = engine::Ref<RoomTile>(bed);
            if (!bed) return;
            walkTo(*bed);
            return;
        }
        // A walk that stopped short (or was pushed aside) asks again now and then.
        if (engine::Time::time() >= lastPath_ + kRepathSeconds && !stick_->hasGoal()) walkTo(*bed);
    }

    void walkTo(RoomTile& bed) {
        const engine::Vector3 p = bed.transform()->position();
        stick_->goTo({p.x, p.y});
        lastPath_ = engine::Time::time();
    }

    void startBrain(VessimCitadelController& night, PlayerMain& user) {
        brainStarted_ = true;
        stick_->stop();
        SurvivorBrain* brain = user.getComponent<SurvivorBrain>();
        if (!brain) brain = user.gameObject()->addComponent<SurvivorBrain>();
        brain->setAiLevel(report->aiLevel);
        brain->aiInfo.startBonusRate = 0.f;  // the user's survivor gets no start bonus
        brain->onReachedBed();
        event(night, "bed", {{"room", roomIndex(user.room.get())}, {"level", user.tileBed ? user.tileBed->level : 0}});
    }

    static int32_t roomIndex(const Room* room) {
        VessimMap* map = VessimCitadelController::gameplayMap();
        if (!map || !room) return -1;
        for (size_t i = 0; i < map->listRoom.size(); ++i)
            if (map->listRoom[i].get() == room) return static_cast<int32_t>(i);
        return -1;
    }

    void useProps() {
        Player* user = Player::main();
        Room* room = user ? user->room.get() : nullptr;
        if (!user || !user->isSleeping || !room || room->isBroken() || !room->door) return;
        const float rate = room->door->hpRate();
        if (rate < kShieldBelow && user->canUsePropShield()) user->usePropShield();
        if (rate < kRepairBelow && user->canUsePropRepair()) user->usePropRepair();
        if (rate < kStunBelow && !room->listAttackingBoss.empty() && user->canUsePropStun()) user->usePropStun();
    }

    // ---- the windows -------------------------------------------------------------------------------

    template <class T>
    static T* shown() {
        engine::Transform* canvas = CanvasGlobal::instanceTransform();
        if (!canvas) return nullptr;
        // Windows open as the canvas's own children: looking no deeper keeps this cheap, and it is
        // asked several times every frame of a night.
        for (engine::Transform* child : canvas->children()) {
            engine::GameObject* go = child->gameObject();
            if (!go->activeInHierarchy()) continue;
            if (T* window = go->getComponent<T>()) return window;
        }
        return nullptr;
    }

    void answerWindows() {
        VessimCitadelController* night = VessimCitadelController::instance();
        if (pointer_.busy()) return;
        if (answerEndlessBuff(night)) return;
        if (auto* revive = shown<PopupReviveDoor>(); revive && revive != answered_.get()) {
            if (!reading_.readFor(revive->gameObject(), kAnswerFrames)) return;
            answered_ = engine::Ref<engine::Behaviour>(revive);
            const bool pay = DiamondHelper::value() >= PopupReviveDoor::DIAMOND_PRICE;
            if (night) event(*night, "reviveOffer", {{"accepted", pay}, {"diamonds", DiamondHelper::value()}});
            const int32_t diamonds = DiamondHelper::value();
            if (pay) revive->onClickButtonReviveDiamond();
            else revive->onClickButtonClose();
            // Counted as paid at the tap, where the diamonds go, even when the night moves on before the door is raised.
            if (DiamondHelper::value() < diamonds) report->revives = ++revivesPaid_;
            return;
        }
        if (auto* claim = shown<PopupClaimReward>(); claim && claim != answered_.get()) {
            if (!reading_.readFor(claim->gameObject(), kAnswerFrames)) return;
            answered_ = engine::Ref<engine::Behaviour>(claim);
            if (night) event(*night, "claim", {{"reward", enumName(claim->rewardType)}, {"amount", claim->amount}});
            claim->onClick();
            return;
        }
        if (auto* window = shown<PopupAirdrop>(); window && window != answered_.get()) {
            if (!reading_.readFor(window->gameObject(), kAnswerFrames)) return;
            answered_ = engine::Ref<engine::Behaviour>(window);
            const bool free = window->nodeButtonReceive && window->nodeButtonReceive->isPositive();
            if (night) event(*night, "airdropClaim", {{"reward", enumName(window->reward)}, {"free", free}});
            ++report->airdrops;
            if (free) window->onClickButtonReceive();
            else window->onClickButtonReceiveAd();
            return;
        }
        if (auto* offer = shown<PopupGetRandomItem>(); offer && offer != answered_.get()) {
            if (!reading_.readFor(offer->gameObject(), kAnswerFrames)) return;
            answered_ = engine::Ref<engine::Behaviour>(offer);
            ILvGetRandomItem* first = offer->listUiItem.empty() ? nullptr : offer->listUiItem.front().get();
            if (night) event(*night, "randomItem", {{"item", first ? enumName(first->itemType) : "None"}});
            if (first) first->onClick();
            return;
        }
        if (Airdrop* crate = Airdrop::instance(); crate && crate->gameObject()->activeInHierarchy() && crate != answered_.get()) {
            if (!reading_.readFor(crate->gameObject(), kTapAirdropFrames)) return;
            answered_ = engine::Ref<engine::Behaviour>(crate);
            if (night) event(*night, "airdrop", {{"reward", enumName(crate->reward)}, {"free", crate->willGetFree}});
            crate->onClick();
            return;
        }
        reading_.forget();
    }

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
        if (!pointer_.busy()) tapChild(window, PopupResultNight::BUTTON_CONFIRM);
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
            r.event({{"f", engine::Time::frameCount() - firstFrame_}, {"event", "home"}});
            return;
        }
        if (engine::Time::unscaledTime() - confirmedAt_ > kHomeSeconds) {
            r.fail("the result's confirm did not lead home");
            r.done = true;
        }
    }

    struct DoorSeen {
        double hp = -1.0;
        bool broken = false;
    };
    struct MonsterSeen {
        engine::Ref<Boss> boss;
        int32_t id = 0;
        double hp = 0;
        bool alive = true;
        std::vector<float> cooldowns;
    };
    struct SurvivorSeen {
        engine::Ref<Player> player;
        int32_t heroId = 0;
        bool isMain = false;
        bool gone = false;
    };
    struct BotSeen {
        engine::Ref<Player> player;
        int32_t heroId = 0;
        bool inBed = false;
        std::vector<Holding> holdings;
        int64_t goldAtMinute = 0;
        int64_t spentGold = 0;  // since the last minute's income
    };

    engine::Ref<PopupResultNight> resultShown_;
    engine::Ref<PopupResultNight> firstResult_;
    float confirmedAt_ = -1.f;
    std::optional<float> cap_;
    float resultAt_ = -1.f;
    int64_t firstFrame_ = -1;
    bool wasPaused_ = false;
    float lastClock_ = 0.f;
    std::vector<DoorSeen> doors_;
    std::vector<MonsterSeen> monsters_;
    std::vector<SurvivorSeen> survivors_;
    bool survivorsTaken_ = false;
    int32_t revives_ = 0;
    int32_t revivesPaid_ = 0;
    bool revivedNow_ = false;
    std::vector<Holding> holdings_;
    std::vector<BotSeen> bots_;
    int32_t botMinute_ = 0;
    int64_t lastGold_ = 0, lastEnergy_ = 0;
    bool walletSeen_ = false;

    std::shared_ptr<PathJoystick> stick_;
    engine::Ref<PlayerMain> stickOwner_;
    engine::Ref<RoomTile> bed_;
    float placedAt_ = 0.f;
    float lastPath_ = -1e9f;
    bool brainStarted_ = false;

    engine::Ref<engine::Behaviour> answered_;
    engine::Ref<engine::Behaviour> entryAnswered_;  // the entry's last window answered (traced once)
    WindowReading reading_;

    PointerTapper pointer_;
    FirstVisitWindows firstVisit_{pointer_};
    TutorialOverlayAnswer overlay_{pointer_};
    float quietSince_ = -1.f;
    float entryStartedAt_ = -1.f;
    float entryTakenAt_ = -1.f;
    float homeSince_ = -1.f;
    float pageTapsSince_ = -1.f;
    bool readyShown_ = false;
    int32_t wavesSeen_ = 0;
    int32_t waveDueAt_ = 0;
    int32_t nextWarningWave_ = 2;  // the first wave index with a buff window before it
    std::vector<int32_t> offeredWaves_;
    engine::Ref<PopupEndlessBuff> buffSeen_;
    bool buffTapped_ = false;
};

class NightAutoplay : public AutoplayDriver {
public:
    explicit NightAutoplay(bool endless = false) { report_->endless = endless; }

    bool start(const AutoplayOptions& options) override {
        report_->stage = options.stage;
        report_->capSeconds = options.seconds;
        report_->aiLevel = options.aiLevel;
        return startPilot<NightPilot>("NightPilot", options, report_);
    }
    bool finished() const override { return report_->done; }
    std::string resultLine() const override {
        const NightReport& r = *report_;
        if (r.endless) return endlessLine();
        nlohmann::json j = {{"mode", "night"},
                            {"stage", r.stage},
                            {"aiLevel", r.aiLevel},
                            {"result", r.result},
                            {"reason", r.reason},
                            {"nightClock", r.nightClock},
                            {"monstersSpawned", r.monstersSpawned},
                            {"monstersKilled", r.monstersKilled},
                            {"survivorsDead", r.survivorsDead},
                            {"completePercent", r.completePercent},
                            {"rewards", r.rewards},
                            {"reachedStage", StageHelper::reachedNightNumber()},
                            {"purchases", r.purchases},
                            {"airdrops", r.airdrops},
                            {"revives", r.revives},
                            {"tutorialTaps", r.tutorialTaps},
                            {"home", r.home}};
        const std::vector<std::string> broken = brokenForExit(r.broken, finished(), status() == 0,
                                                              "the night did not end in one confirmed result and home");
        if (!broken.empty()) j["broken"] = broken;
        return j.dump();
    }
    int status() const override {
        const NightReport& r = *report_;
        if (!r.endless) return r.endedWell() ? 0 : 1;
        // A capped endless night ended normally without a window; every other run with one.
        const bool ended = r.resultWindows == 1 || (r.capped && r.resultWindows == 0);
        return r.done && r.broken.empty() && ended ? 0 : 1;
    }

private:
    std::string endlessLine() const {
        const NightReport& r = *report_;
        nlohmann::json j = {{"mode", "endless"},
                            {"aiLevel", r.aiLevel},
                            {"entry", r.entry},
                            {"result", r.result},
                            {"reason", r.reason},
                            {"nightClock", r.nightClock},
                            {"waves", r.waves},
                            {"generatedWaves", r.generatedWaves},
                            {"monstersSpawned", r.monstersSpawned},
                            {"monstersKilled", r.monstersKilled},
                            {"buffs", r.buffs},
                            {"completePercent", r.completePercent},
                            {"rewards", r.rewards},
                            {"purchases", r.purchases},
                            {"airdrops", r.airdrops},
                            {"revives", r.revives}};
        const std::vector<std::string> broken =
            brokenForExit(r.broken, finished(), status() == 0, "the endless night ended neither at its result nor at its cap");
        if (!broken.empty()) j["broken"] = broken;
        return j.dump();
    }

    std::shared_ptr<NightReport> report_ = std::make_shared<NightReport>();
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

void registerNightAutoplay() {
    registerAutoplay("night", [] { return std::make_unique<NightAutoplay>(); });
    registerAutoplay("endless", [] { return std::make_unique<NightAutoplay>(true); });
}

}  // namespace vessim
