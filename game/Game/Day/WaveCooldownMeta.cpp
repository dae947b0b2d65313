/*
 * Shows a countdown shortly before the next wave, driven by the controller's gameplay frame signal
 * from start() until onDestroy() removes the token.
 */
#include "Game/Day/WaveCooldownMeta.h"

#include <cmath>

#include "Game/Day/DayTexts.h"
#include "Game/Day/GameController.h"
#include "Kestrum/Utility/TUtils.h"

void WaveCooldownMeta::start() {
    engine::Ref<WaveCooldownMeta> self(this);
    token_ = GameController::onGameplayFrame().add([self](float) {
        if (self) self->onDayFrame();
    });
}

void WaveCooldownMeta::onDestroy() {
    if (token_) GameController::onGameplayFrame().remove(token_);
    token_ = 0;
}

void WaveCooldownMeta::onDayFrame() {
    GameController* c = GameController::instance();
    if (!c || !container) return;
    const int32_t i = c->spawningWaveIndex();
    const float t = c->time();
    const float next = c->nextWaveTime();
    // shownCount_ lets the alarm open once per wave; without it the container would be switched on
    // again every frame.
    if (i + 1 < c->totalWaveCount() && shownCount_ < i + 1 && next < t + ALARM_THRESHOLD) {
        ++shownCount_;
        container->setActive(true);
    }
    if (!container->activeSelf()) return;
    const float r = next - t;
    if (r < 0) {
        container->setActive(false);
        return;
    }
    // With 3.25 seconds left the fill is 0.25, the text says 4 and the handle stands at 270
    // degrees.
    const float amount = r - std::floor(r);
    if (fill) fill->setFillAmount(amount);
    if (textCooldown) textCooldown->setText(TUtils::FormatString(DayTexts::FORMAT_ALARM, static_cast<int32_t>(std::ceil(r))));
    if (handle) handle->setLocalRotationZ((1 - amount) * 360.f);
}
