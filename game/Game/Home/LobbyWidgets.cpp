/*
 * Implements the small widgets of the home scene, which work independently of one another. The
 * challenge cards lead to their windows, and the sidebar and the bubble keep a flag beside their
 * tweens to know their state. The endless card depends most on order: it checks data and stamina,
 * sets the static play mode and map, opens the preparation window, and only then takes the stamina
 * and triggers OnEnterGameplayEvent, which starts the lobby's exit animation.
 */
#include "Game/Home/LobbyWidgets.h"

#include "Game/Home/HomeTexts.h"
#include "Game/Night/VessimCitadelController.h"
#include "Helper/AnalyticHelper.h"
#include "Helper/DatabaseLists.h"
#include "Helper/GameSetting.h"
#include "Helper/StaminaHelper.h"
#include "Helper/StageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/SessionRecorder.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/TUtils.h"
#include "PerlixSDK/bridge/PerlixSDKAd.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"

void CardEndlessChallenge::onClick() {
    if (refusedForDamagedData("the endless night")) return;  // before the stamina is taken
    // Short of stamina: the store's toast and buy offer, nothing else.
    if (StaminaHelper::stamina() < STAMINA_COST) {
        StaminaHelper::tryToConsume(STAMINA_COST, true);
        return;
    }
    // The mode and map are statics set before the window opens, so the old values are kept here to
    // be put back if it does not.
    const PlayMode previousMode = VessimCitadelController::playMode;
    const int32_t previousMap = VessimCitadelController::gameplayMapId;
    VessimCitadelController::playMode = PlayMode::Endless;
    VessimCitadelController::gameplayMapId = 1;
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas || !canvas->showPopupReadyEndless()) {
        // No preparation window to play through: the tap costs nothing and changes nothing.
        VessimCitadelController::playMode = previousMode;
        VessimCitadelController::gameplayMapId = previousMap;
        engine::Log::warning("the endless night's preparation window did not open; no stamina taken");
        return;
    }
    // The stamina goes with the tap, before the night is prepared.
    StaminaHelper::tryToConsume(STAMINA_COST, true);
    const auto session = SessionRecorder::instance();
    if (session) {
        session->setLastGameMode(GameplayType::VessimCitadel);
        // The stored level is one above the index: selecting night index 6 is recorded as level 7.
        session->setLastPlayLevel(StageHelper::selectingNightIndex() + 1);
    }
    if (const auto sounds = SoundManager::instance()) sounds->playClickStartGame();
    AnalyticHelper::logEventClickButton(enumName(AnalyticFeature::VessimEndless));
    if (session) session->setLastGameResult(GameResult::None);
    EventManager::TriggerEvent(OnEnterGameplayEvent{});
}

void CardChallengeSoulReaper::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupPickSoulReaper();
    if (const auto session = SessionRecorder::instance()) session->setLastGameResult(GameResult::None);
}

void CardChallengeSoulReaper::onEnable() {
    const int32_t night = StageHelper::reachedNightIndex();
    if (engine::Text* t = textUnlock.get()) {
        t->gameObject()->setActive(night < UNLOCK_NIGHT_INDEX);
        t->setText(HomeTexts::clearStageFirst(GameMode::Night, UNLOCK_NIGHT_INDEX));
    }
    // For whole numbers this is the exact opposite of the label's condition. If UNLOCK_NIGHT_INDEX
    // were 5, night 4 would show the label and block the button, and night 5 would hide the label
    // and enable it.
    if (ButtonText* b = buttonEnter.get()) b->setInteractable(night > UNLOCK_NIGHT_INDEX - 1);
}

void UiSidebar::start() {
    engine::RectTransform* rt = layoutButton.get();
    if (!rt) return;
    // The rebuild comes first so that the height read next reflects the finished layout. That
    // height is later the distance the sidebar slides to collapse.
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(rt);
    collapsedHeight = rt->rect().height;
}

// y is an absolute anchored position: 0 is open and collapsedHeight is collapsed. The tween starts
// from wherever the sidebar is at the moment.
void UiSidebar::slideTo(float y, engine::Ease ease) {
    engine::RectTransform* rt = layoutButton.get();
    if (!rt) return;
    engine::Ref<engine::RectTransform> target(rt);
    engine::Tween::to<float>([target] { return target ? target->anchoredPosition().y : 0.f; },
                             [target](float v) {
                                 if (target) target->setAnchoredPositionY(v);
                             },
                             y, MOVE_SECONDS)
        .setEase(ease)
        .setTarget(rt)
        .setLink(gameObject());
}

void UiSidebar::onClickButtonSidebar() {
    if (isCollapsed) {
        // The flag flips at the tap, not when the slide ends, so a second tap during the slide
        // already asks for the opposite state.
        isCollapsed = false;
        slideTo(0.f, engine::Ease::OutBack);
    } else {
        isCollapsed = true;
        slideTo(collapsedHeight, engine::Ease::InBack);
    }
}

void UiSidebar::onClickButtonCollapse() {
    // This handler can only close, so calling it on a collapsed sidebar does nothing.
    if (isCollapsed) return;
    isCollapsed = true;
    slideTo(collapsedHeight, engine::Ease::InBack);
}

void UiUserProfile::start() {
    if (engine::Text* t = textName.get()) t->setText(TUtils::FormatString(HomeTexts::FORMAT_SUPPORT_ID, GameSetting::supportUUID()));
}

void FloatingMiniPopup::show() {
    // One flag covers both directions: a show or hide asked for while either tween runs is
    // dropped, not queued, and has to be asked for again.
    if (isAnimating) return;
    isAnimating = true;
    // Scaled to zero before activation, so the bubble does not appear at full size before it
    // grows.
    transform()->setLocalScale({0, 0, 0});
    gameObject()->setActive(true);
    engine::Ref<FloatingMiniPopup> self(this);
    engine::Tween::scale(transform(), 1.f, MOVE_SECONDS).setEase(engine::Ease::OutBack).setLink(gameObject()).onComplete([self] {
        if (self) self->isAnimating = false;
    });
}

void FloatingMiniPopup::hide() {
    if (isAnimating) return;
    isAnimating = true;
    engine::Ref<FloatingMiniPopup> self(this);
    engine::Tween::scale(transform(), 0.f, MOVE_SECONDS).setEase(engine::Ease::InBack).setLink(gameObject()).onComplete([self] {
        if (!self) return;
        self->isAnimating = false;
        // Deactivation waits for the end of the tween, so the shrinking stays visible.
        self->gameObject()->setActive(false);
    });
}

void MetaMoreGame::onClick() { PerlixSDKAd::bridgeAdapter().ShowUrl(); }
