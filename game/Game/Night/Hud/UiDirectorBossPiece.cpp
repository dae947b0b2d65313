/*
 * The collect counter for boss pieces: it supplies the balance, the popup opened by a tap and the
 * settings of the collecting effect.
 */
#include "Game/Night/Hud/UiDirectorBossPiece.h"

#include "Helper/BossPieceHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"

TransitionOption& UiDirectorBossPiece::defaultFxOption() {
    // Built on first use and then shared by reference, so changes to it persist.
    static TransitionOption option = [] {
        TransitionOption o;
        o.count = 30;
        o.interval = 0.f;
        o.duration = 1.f;
        o.scale = 1.f;
        o.jumpHeight = 1.f;
        o.destroyDelay = 0.15f;
        o.maxTiltAngle = 0.f;
        o.onBegin = playCollectSound;
        return o;
    }();
    return option;
}

void UiDirectorBossPiece::awake() {
    instance_ = this;
    UiCollectCounter::awake();
}

int64_t UiDirectorBossPiece::balance() const { return BossPieceHelper::totalPieces(); }

void UiDirectorBossPiece::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupBossPieceDetailed();
}

void UiDirectorBossPiece::showCollectingFx(engine::Vector3 worldPos, int32_t amount, std::function<void()> onComplete,
                                           TransitionOption* fxOption) {
    TransitionOption& option = fxOption ? *fxOption : defaultFxOption();
    // Overwrites the count in the caller's option or the shared default: an amount of 5 replaces
    // the default 30.
    option.count = amount;
    playCollectingFx(worldPos, amount, std::move(onComplete), option);
}
