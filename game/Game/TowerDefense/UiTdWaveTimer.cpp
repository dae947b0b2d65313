/*
 * Counts down to the next wave with a one-second poll that begins once the run clock moves. Each
 * refresh compares the new count with the previous one, and a crossing of the warning limit
 * enlarges the timer and, before a boss wave, fades in a banner. Tweens carry the timer to its
 * ending point and back to the home position saved at start.
 */
#include "Game/TowerDefense/UiTdWaveTimer.h"

#include <algorithm>
#include <cmath>

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdHud.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomItem.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

using TdHud::controller;
using TdHud::runClock;

void UiTdWaveTimer::start() {
    if (engine::CanvasGroup* banner = bannerWarning.get()) banner->setAlpha(0);
    // Must be saved before the first emphasize, which moves the transform and later returns it
    // here.
    homePosition = transform()->localPosition();
    startRoutine(countTime(engine::Ref<UiTdWaveTimer>(this)));
}

engine::Routine UiTdWaveTimer::countTime(engine::Ref<UiTdWaveTimer> self) {
    co_await engine::until([] { return runClock() > 0; });
    if (!self) co_return;
    self->emphasize(5.f);
    auto second = engine::seconds(1.f);
    while (self) {
        co_await second;
        if (!self) co_return;
        self->refresh();
    }
}

void UiTdWaveTimer::refresh() {
    const TdController* c = controller();
    if (!c) return;
    timeLeft = static_cast<int32_t>(c->nextWaveTime() - c->elapsedTime());
    // Only the shown number is held at 0; the raw value, which may be negative, is kept for the
    // crossing test.
    if (engine::Text* t = textTime.get()) t->setText(TUtils::formatTimerMins(std::max(0, timeLeft), TdHudTexts::FORMAT_TIMER));
    if (engine::Text* t = textWave.get()) t->setText(std::to_string(c->nextWaveIndex()));
    // The poll runs on engine time and the clock on unpaused time, so a refresh may skip the very
    // second the warning is due: the crossing of 10 counts, not the exact value.
    if (timeLeft <= WARNING_SECONDS && timeLeft >= 0 && lastTimeLeft > WARNING_SECONDS) {
        emphasize(14.f);
        if (!c->isSpawnedLastWave() && c->isBossWave(c->nextWaveIndex())) showBossWarning();
    }
    lastTimeLeft = timeLeft;
}

// Moves and grows the timer over 1 s, then starts the way back `delay` seconds after the call, so
// a delay of 5 ends at about 6 s.
void UiTdWaveTimer::emphasize(float delay) {
    ++emphasizeCount_;
    engine::Transform* t = transform();
    // Drops tweens left from an earlier call, whose delayed return would otherwise work against
    // the new movement.
    engine::Tween::kill(t);
    // Without an ending point the timer grows in place.
    const engine::Vector3 target = endingPoint ? endingPoint->localPosition() : homePosition;
    engine::Tween::localMove(t, target, 1.f).setLink(gameObject());
    engine::Tween::scale(t, 2.f, 1.f).setLink(gameObject());
    engine::Tween::localMove(t, homePosition, 1.f).setDelay(delay).setLink(gameObject());
    engine::Tween::scale(t, 1.f, 1.f).setDelay(delay).setLink(gameObject());
}

// Counts the warning even when no banner is set. The banner takes 0.5 s to appear, starts to fade
// at 5 s and is gone at 5.5 s.
void UiTdWaveTimer::showBossWarning() {
    ++warningsShown_;
    engine::CanvasGroup* banner = bannerWarning.get();
    if (!banner) return;
    engine::Tween::kill(banner);
    engine::UiTween::fade(banner, 1.f, 0.5f);
    // Both fades are created together; the delay is what keeps the second from undoing the first.
    engine::UiTween::fade(banner, 0.f, 0.5f).setDelay(5.f);
}
