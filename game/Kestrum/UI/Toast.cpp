/*
 * Plays a message as a chain of routines: fade in, hold, fade out, deactivate. A new show stops
 * the chain that is running and starts over from alpha 0 with the new text, so two fades never
 * compete for the alpha.
 */
#include "Kestrum/UI/Toast.h"

#include <cmath>

void Toast::show(const std::string& message, float lifeTime) {
    stopAllRoutines();
    transform()->setAsLastSibling();
    setAlpha(0.f);
    if (engine::Text* text = textMessage.get()) text->setText(message);
    // Comes before the routine starts, because an earlier fadeOut leaves the object inactive.
    gameObject()->setActive(true);
    // A life that is not a number or below 0 holds for one frame, like 0.
    startRoutine(fadeIn(std::isfinite(lifeTime) && lifeTime > 0.f ? lifeTime : 0.f));
}

void Toast::setAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->setAlpha(alpha);
}

engine::Routine Toast::fadeIn(float lifeTime) {
    float t = 0.f;
    while (t < FADE_IN_DURATION) {
        t += engine::Time::deltaTime();
        setAlpha(t / FADE_IN_DURATION);  // the group keeps it within 0..1
        co_await engine::nextFrame();
    }
    // Sets the exact end value, whatever the last frame's step was.
    setAlpha(1.f);
    co_await engine::seconds(lifeTime);
    startRoutine(fadeOut());
}

engine::Routine Toast::fadeOut() {
    float t = FADE_OUT_DURATION;
    while (t > 0.f) {
        t -= engine::Time::deltaTime();
        setAlpha(t / FADE_OUT_DURATION);
        co_await engine::nextFrame();
    }
    setAlpha(0.f);
    gameObject()->setActive(false);
}
