/*
 * Feeds the run's HUD widgets from the controller. The wave timer, the counters and the door bar
 * start routines that poll it at fixed periods, while the first-wave countdown reads it on each
 * update; monster spawns and deaths also reach the counters as listener calls, and the fader and
 * the door effect react to events. The two wave routines hold until the run clock leaves zero.
 * Every routine checks its Ref again after a wait, because the widget may be gone by then.
 */
#include "Game/TowerDefense/TdHud.h"

#include <cmath>

#include "Game/TowerDefense/TdController.h"
#include "Game/TowerDefense/TdRoom.h"
#include "Game/TowerDefense/TdRoomItem.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/Utility/SoundManager.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

namespace {
TdController* controller() { return TdController::instance().get(); }
float runClock() {
    const TdController* c = controller();
    return c ? c->elapsedTime() : 0.f;
}
}  // namespace

// ---- next-wave timer ---------------------------------------------------------------------------------

void UiTdWaveTimer::start() {
    if (engine::CanvasGroup* banner = bannerWarning.get()) banner->setAlpha(0);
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
    // The cast cuts toward zero: with 10.9 s left this is already 10, so the warning comes just
    // under 11 s before the wave.
    timeLeft = static_cast<int32_t>(c->nextWaveTime() - c->elapsedTime());
    if (engine::Text* t = textTime.get()) t->setText(TUtils::formatTimerMins(std::max(0, timeLeft), TdHudTexts::FORMAT_TIMER));
    if (engine::Text* t = textWave.get()) t->setText(std::to_string(c->nextWaveIndex()));
    // The poll runs on engine time and the clock on unpaused time, so a refresh may skip the very
    // second the warning is due: the crossing of 10 counts, not the exact value.
    if (timeLeft <= WARNING_SECONDS && timeLeft >= 0 && lastTimeLeft > WARNING_SECONDS) {
        // Readings of 12, 10 and 9 pass here once, at 10, since lastTimeLeft is no longer above
        // the limit at 9. When the next wave time moves on, timeLeft jumps back up and arms the
        // warning again.
        emphasize(14.f);
        // The first test must stay in front: once the last wave has started, nextWaveIndex equals
        // the wave count and is no longer the index of a wave.
        if (!c->isSpawnedLastWave() && c->isBossWave(c->nextWaveIndex())) showBossWarning();
    }
    lastTimeLeft = timeLeft;
}

// Moves the timer to the ending point at double size, then back home at normal size. Both return
// tweens are queued at once behind the delay, so a delay of 5 has the timer home after 6 s. The
// kill comes first so that a return still pending from an earlier call cannot pull the timer back
// early.
void UiTdWaveTimer::emphasize(float delay) {
    ++emphasizeCount_;
    engine::Transform* t = transform();
    engine::Tween::kill(t);
    const engine::Vector3 target = endingPoint ? endingPoint->localPosition() : homePosition;
    engine::Tween::localMove(t, target, 1.f).setLink(gameObject());
    engine::Tween::scale(t, 2.f, 1.f).setLink(gameObject());
    engine::Tween::localMove(t, homePosition, 1.f).setDelay(delay).setLink(gameObject());
    engine::Tween::scale(t, 1.f, 1.f).setDelay(delay).setLink(gameObject());
}

// The count goes up even when there is no banner. The fade-out starts 5 s after the call and takes
// half a second; killing older fades keeps a pending fade-out from hiding a new warning.
void UiTdWaveTimer::showBossWarning() {
    ++warningsShown_;
    engine::CanvasGroup* banner = bannerWarning.get();
    if (!banner) return;
    engine::Tween::kill(banner);
    engine::UiTween::fade(banner, 1.f, 0.5f);
    engine::UiTween::fade(banner, 0.f, 0.5f).setDelay(5.f);
}

// ---- counters -----------------------------------------------------------------------------------------

void UiMonsterQueuingCount::start() {
    // Registering lets spawns and deaths refresh the texts; the two calls below fill them before
    // the first such event.
    if (TdController* c = controller()) c->addGamePlayListener(this);
    refreshMonsterCount();
    refreshWaveCount();
    startRoutine(trackWaveTime(engine::Ref<UiMonsterQueuingCount>(this)));
}

void UiMonsterQueuingCount::onMonsterSpawned() {
    refreshMonsterCount();
    refreshWaveCount();
}

// A death changes neither the next wave index nor the wave count, so the wave text is left alone.
void UiMonsterQueuingCount::onMonsterDied() { refreshMonsterCount(); }

void UiMonsterQueuingCount::refreshMonsterCount() {
    const TdController* c = controller();
    if (engine::Text* t = textCount.get(); t && c)
        t->setText(TUtils::FormatString(TdHudTexts::FORMAT_MONSTERS, static_cast<int32_t>(c->listMonsterAlive.size()),
                                        c->queuingMonsterCount()));
}

void UiMonsterQueuingCount::refreshWaveCount() {
    const TdController* c = controller();
    if (engine::Text* t = textWave.get(); t && c)
        t->setText(TUtils::FormatString(TdHudTexts::FORMAT_WAVES, c->nextWaveIndex(), c->waveCount()));
}

engine::Routine UiMonsterQueuingCount::trackWaveTime(engine::Ref<UiMonsterQueuingCount> self) {
    if (engine::Slider* s = self->sliderWave.get()) s->setValue(0);
    co_await engine::until([] { return runClock() > 0; });
    auto second = engine::seconds(1.f);
    while (self) {
        const TdController* c = controller();
        if (!c) co_return;
        // With no further wave to count toward, the slider is set full and the polling ends for
        // good.
        if (c->isSpawnedLastWave()) {
            if (engine::Slider* s = self->sliderWave.get()) s->setValue(1);
            co_return;
        }
        co_await second;
        if (!self) co_return;
        if (engine::Slider* s = self->sliderWave.get()) s->setValue(waveProgress(runClock()));
    }
}

// ---- door bar -------------------------------------------------------------------------------------------

int32_t UiDirectorDoorHpTd::percentOf(double hp, int64_t maxHp) {
    // A zero maximum shows 0 instead of dividing by it. The result is cut, not rounded: 299 of
    // 1000 gives 29, and a door with 4 of 1000 left already reads 0%.
    if (maxHp <= 0) return 0;
    return static_cast<int32_t>(hp / static_cast<double>(maxHp) * 100.0);
}

void UiDirectorDoorHpTd::start() {
    // The room is fetched here once and kept for the later refreshes; while it is empty, refresh
    // returns without touching the bar.
    if (const TdController* c = controller()) room = c->room();
    startRoutine(trackDoorHp(engine::Ref<UiDirectorDoorHpTd>(this)));
}

void UiDirectorDoorHpTd::refresh() {
    const TdRoom* r = room.get();
    const TdRoomDoor* door = r ? r->door() : nullptr;
    // Without a door the bar and its text keep the last values they were given.
    if (!door) return;
    const double ratio = door->maxHp() > 0 ? door->hp() / static_cast<double>(door->maxHp()) : 0.0;
    if (engine::Slider* s = progressBar.get()) s->setValue(static_cast<float>(ratio));
    if (engine::Text* t = textPercent.get())
        t->setText(TUtils::FormatString(TdHudTexts::FORMAT_DOOR_PERCENT, percentOf(door->hp(), door->maxHp())));
}

engine::Routine UiDirectorDoorHpTd::trackDoorHp(engine::Ref<UiDirectorDoorHpTd> self) {
    auto period = engine::seconds(0.1f);
    while (self) {
        co_await period;
        if (!self) co_return;
        self->refresh();
    }
}

// ---- pause, fader, shake ------------------------------------------------------------------------------

void UiButtonPauseTd::onClick() {
    if (TdController* c = controller()) c->pauseGame();
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupGamePause();
}

void GameStartUiFader::awake() {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->setAlpha(0);
}

void GameStartUiFader::OnEvent(int32_t event) {
    // Other phases arrive through the same integer event, so all but the start of the run are
    // ignored.
    if (event != GameEvent::BATTLE_STARTED) return;
    if (engine::CanvasGroup* group = canvasGroup.get()) engine::UiTween::fade(group, 1.f, 0.3f);
}

void FxTdRoomDoor::OnEvent(OnDoorBroken) {
    if (engine::Camera* camera = engine::Camera::main())
        engine::Tween::shakePosition(camera->transform(), 1.f, 0.2f, 5, 70, false, true);
    // The shake runs on the camera's transform and is not linked to this object, so removing the
    // object does not cancel it.
    engine::destroy(gameObject(), 0.5f);
}

// ---- first-wave countdown ------------------------------------------------------------------------------

void UiCountdownFirstWaveTd::update() {
    const TdController* c = controller();
    if (!c) return;
    // Rounding up means 9.2 s left shows 10, and 0 appears only once the preparation is over.
    const auto n = static_cast<int32_t>(std::ceil(c->prepairationTime()));
    if (engine::Text* t = textCooldown.get()) t->setText(TUtils::FormatString(TdHudTexts::FORMAT_FIRST_WAVE, std::max(0, n)));
    // This runs on every update, so the last shown number is remembered to play the clip once per
    // second: 9.8 and 9.2 both give 10 and sound once.
    if (n <= 10 && n != lastShownSeconds) {
        if (SoundManager* sound = SoundManager::instance().get()) sound->playClip(cooldownSound);
        lastShownSeconds = n;
    }
    if (c->prepairationTime() <= 0) engine::destroy(gameObject());
}
