/*
 * Runs the wave countdown as one routine: it shows the preparation time frame by frame, emphasises
 * the timer once when the night clock leaves 0, and from then on calls tick every second. tick
 * compares the new sample with the previous one; crossing the mark starts the emphasis and, for a
 * warning wave, the banner. start has to store the home position before the routine runs, because
 * emphasize sends the timer back to it.
 */
#include "Game/Night/Hud/UiDirectorEndlessTimer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game/Night/VessimCitadelController.h"
#include "Helper/GameplayHelper.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/TUtils.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

void UiDirectorEndlessTimer::start() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    if (!night || !night->isModeEndless()) {
        if (bannerWarning) engine::destroy(bannerWarning->gameObject());
        engine::destroy(gameObject());
        return;
    }
    if (bannerWarning) bannerWarning->setAlpha(0.f);
    homePosition_ = transform()->localPosition();
    startRoutine(countDown(engine::Ref<UiDirectorEndlessTimer>(this)));
}

void UiDirectorEndlessTimer::emphasize(float hold) {
    engine::Transform* t = transform();
    engine::GameObject* go = gameObject();
    // Drops moves left over from an earlier emphasis, so that a delayed return cannot pull the
    // timer home during the new one.
    engine::Tween::kill(t);
    if (endingPoint) engine::Tween::localMove(t, endingPoint->localPosition(), EMPHASIS_MOVE_SECONDS).setLink(go);
    engine::Tween::scale(t, EMPHASIS_SCALE, EMPHASIS_MOVE_SECONDS).setLink(go);
    // Both return tweens are delayed from now, past the way out and the hold: a hold of 14 s gives
    // 1 + 14 = 15 s, and the timer is home at 16 s.
    const float back = EMPHASIS_MOVE_SECONDS + hold;
    engine::Tween::localMove(t, homePosition_, EMPHASIS_MOVE_SECONDS).setDelay(back).setLink(go);
    engine::Tween::scale(t, 1.f, EMPHASIS_MOVE_SECONDS).setDelay(back).setLink(go);
}

void UiDirectorEndlessTimer::flashBanner() {
    engine::CanvasGroup* banner = bannerWarning.get();
    if (!banner) return;
    engine::Tween::kill(banner);
    engine::UiTween::fade(banner, 1.f, BANNER_FADE_SECONDS).setLink(banner->gameObject());
    // The fade-out waits for the fade-in and the hold, 0.5 + 5 = 5.5 s, so the banner is invisible
    // again after 6 s.
    engine::UiTween::fade(banner, 0.f, BANNER_FADE_SECONDS)
        .setDelay(BANNER_FADE_SECONDS + BANNER_HOLD_SECONDS)
        .setLink(banner->gameObject());
}

void UiDirectorEndlessTimer::tick() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    if (!night) return;
    const int32_t waveIndex = night->bossWaveIndex();
    // The elapsed time is floored to whole seconds: with the next wave at 120 and 110.7 s elapsed,
    // 120 - 110 leaves 10.
    remainingSeconds_ = night->nextWaveTime() - static_cast<int32_t>(std::floor(night->elapsedTime()));
    if (engine::Text* text = textTime.get())
        text->setText(TUtils::formatTimerMins(remainingSeconds_, FORMAT_TIMER));
    if (engine::Text* text = textWave.get()) text->setText(std::to_string(waveIndex));

    const bool warning = GameplayHelper::isWarningWaveEndless(waveIndex);
    // Samples of 11 and then 9 pass the mark 10, while 10 and then 9 do not pass it again. The
    // last value starts at 0, so the first tick passes no mark; a later jump upwards arms the mark
    // again.
    const auto passed = [this](int32_t mark) { return lastRemainingSeconds_ > mark && remainingSeconds_ <= mark; };
    if (passed(EMPHASIS_MARK_SECONDS)) {
        emphasize(EMPHASIS_HOLD_SECONDS);
        if (warning) flashBanner();
    }
    // Stored last, because passed reads the previous sample from this field.
    lastRemainingSeconds_ = remainingSeconds_;
}

void UiDirectorEndlessTimer::showPreparation() {
    const VessimCitadelController* night = VessimCitadelController::instance();
    if (!night) return;
    // The first wave comes as the night clock starts, so its countdown is the preparation's.
    const auto left = static_cast<int32_t>(std::ceil(std::max(night->prepairationTime(), 0.f)));
    if (engine::Text* text = textTime.get()) text->setText(TUtils::formatTimerMins(left, FORMAT_TIMER));
    if (engine::Text* text = textWave.get()) text->setText(std::to_string(night->bossWaveIndex()));
}

engine::Routine UiDirectorEndlessTimer::countDown(engine::Ref<UiDirectorEndlessTimer> self) {
    // A box left empty through the preparation reads as broken: it counts down to the first wave.
    while (self) {
        const VessimCitadelController* night = VessimCitadelController::instance();
        // The clock stays at 0 during the preparation; its first value above 0 ends this loop.
        if (!night || night->elapsedTime() > 0.f) break;
        self->showPreparation();
        co_await engine::nextFrame();
    }
    if (!self) co_return;
    self->emphasize(START_HOLD_SECONDS);
    const engine::WaitForSeconds& second = GameConfig::waitOneSecond();
    while (self) {
        co_await second;
        if (!self) co_return;
        self->tick();
    }
}
