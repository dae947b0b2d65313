#include "Autoplay/NightEntry.h"

#include <vector>

#include "Game/Home/LobbyWidgets.h"
#include "Game/Home/MainUIPanel.h"
#include "Game/Home/MenuPageView.h"
#include "Game/Home/PageScrollbarItem.h"
#include "Game/Home/PageWorld.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/GameplayHelper.h"
#include "Helper/StaminaHelper.h"
#include "Kestrum/UI/LoadingScene.h"
#include "Kestrum/Utility/SceneHelper.h"
#include "Game/Night/Windows/PopupReady.h"
#include "Game/Night/Windows/PopupReadyEndless.h"
#include "Popup/PopupTryCharacter.h"
#include "Records/StageGameOption.h"

namespace vessim {
namespace {

// The home screen settles this long before the start or the card is taken, the endless ready
// window has this long to appear after the card, and the night must have begun within the last.
constexpr float kHomeSettleSeconds = 2.f;
constexpr float kEntryRetrySeconds = 3.f;
constexpr float kEntrySeconds = 120.f;

}  // namespace

// From the home screen to the night scene, as a person goes: the first visit's windows answered,
// then the play page's start (the survival night) or the endless card, the lent-hero offer
// declined, ready tapped.
void NightEntry::enterNight(const std::string& scene) {
    NightReport& r = *play_.report;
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
    if (play_.pointer.busy()) return;
    if (firstVisit_.answer()) {
        quietSince_ = engine::Time::time();
        return;
    }
    if (auto* offer = NightPlayContext::shown<PopupTryCharacter>()) {
        // The lent hero costs an ad: declined.
        if (!play_.reading.readFor(offer->gameObject(), kNightAnswerFrames)) return;
        if (offer != entryAnswered_.get()) r.event({{"event", "tryHero"}, {"hero", offer->heroId()}, {"declined", true}});
        entryAnswered_ = engine::Ref<engine::Behaviour>(offer);
        play_.tapChild(offer, PopupTryCharacter::BUTTON_CLOSE);
        return;
    }
    if (answerReady<PopupReady>()) return;
    if (r.endless) {
        enterEndless(scene, now);
        return;
    }
    play_.reading.forget();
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
bool NightEntry::answerReady() {
    Ready* ready = NightPlayContext::shown<Ready>();
    if (!ready) return false;
    if (!ready->isReadyUnlocked || ready->isCounting() || !play_.reading.readFor(ready->gameObject(), kNightAnswerFrames)) return true;
    if (ready != entryAnswered_.get()) play_.report->event({{"event", "ready"}});
    entryAnswered_ = engine::Ref<engine::Behaviour>(ready);
    if (engine::GameObject* button = AutoplayPilot::readyButton(*ready)) play_.pointer.tap(button);
    return true;
}

// The play page's start for the stage, as its button runs it.
void NightEntry::takeStart() {
    NightReport& r = *play_.report;
    StageGameOption option;
    option.delay = PageWorld::ENTER_FADE_DELAY;
    GameplayHelper::enterGame(GameMode::Night, r.stage - 1, option);
    r.entry = "start";
    r.event({{"event", "start"}, {"stage", r.stage}});
    entryTakenAt_ = engine::Time::unscaledTime();
}

// The endless ready window, then the card (from the home screen) or the card's own entry.
void NightEntry::enterEndless(const std::string& scene, float now) {
    if (answerReady<PopupReadyEndless>()) {
        readyShown_ = true;
        return;
    }
    play_.reading.forget();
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
void NightEntry::enterByReadyWindow() {
    RunEntry::nightPlayMode = PlayMode::Endless;
    RunEntry::nightMapId = 1;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupReadyEndless();
    play_.report->entry = "readyWindow";
    entryTakenAt_ = engine::Time::unscaledTime();
}

void NightEntry::enterFromHome() {
    NightReport& r = *play_.report;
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
                    play_.pointer.tap(item->buttonClick->gameObject());
            return;
        }
        play_.pointer.tap(cardGo);
        r.entry = "card";
    } else {
        // The page opens from the fifth night on: the card's own entry, as its tap runs it.
        card->onClick();
        r.entry = "cardEntry";
    }
    entryTakenAt_ = engine::Time::unscaledTime();
}

}  // namespace vessim
