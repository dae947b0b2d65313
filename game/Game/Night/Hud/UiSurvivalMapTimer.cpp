/*
 * Runs a once-a-second routine that writes the time left to dawn and starts the emphasis near the
 * end. The routine begins in start() and ends when the time runs out or the timer is destroyed.
 */
#include "Game/Night/Hud/UiSurvivalMapTimer.h"

#include "Game/Night/Hud/HudTexts.h"
#include "Game/Night/VessimCitadelController.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/tween/Tween.h"

namespace {
// Without a night controller this gives 0, which ends the countdown loop.
float timeleft() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    return night ? night->timeleftForDawn() : 0.f;
}
}  // namespace

void UiSurvivalMapTimer::start() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    if (!night || !night->isModeSurvival()) {
        engine::destroy(gameObject());
        return;
    }
    startRoutine(countDown(engine::Ref<UiSurvivalMapTimer>(this)));
}

void UiSurvivalMapTimer::showTime() {
    if (engine::Text* text = textTime.get())
        text->setText(TUtils::formatTimerMins(static_cast<int64_t>(timeleft()), HudTexts::FORMAT_DAWN_TIMER));
}

void UiSurvivalMapTimer::emphasize() {
    engine::Transform* t = transform();
    if (endingPoint) engine::Tween::localMove(t, endingPoint->localPosition(), EMPHASIS_MOVE_SECONDS).setLink(gameObject());
    engine::Tween::scale(t, EMPHASIS_SCALE, EMPHASIS_MOVE_SECONDS).setLink(gameObject());
}

// Static, with a Ref instead of `this`: the object may be gone after a wait, so `self` is tested
// again after each co_await before use.
engine::Routine UiSurvivalMapTimer::countDown(engine::Ref<UiSurvivalMapTimer> self) {
    co_await engine::nextFrame();
    if (!self) co_return;
    self->showTime();
    const engine::WaitForSeconds& second = GameConfig::waitOneSecond();
    while (self && timeleft() > 0.f) {
        co_await second;
        if (!self) co_return;
        self->showTime();
        // The cast drops the fraction: 30.4 counts as 30, and 29.4 a second later does not.
        if (static_cast<int32_t>(timeleft()) == EMPHASIS_SECONDS) self->emphasize();
    }
}
