/*
 * Adds a delayed second fill to the base bar. setValue moves the main fill at once and restarts
 * catchUp, which later slides the trailing fill to the new level. Both write lastTweeningTime,
 * which decides whether the next change re-anchors the trailing fill first.
 */
#include "Kestrum/UI/ProgressBarNonCanvasSlicedTweening.h"

#include <algorithm>

void ProgressBarNonCanvasSlicedTweening::setValue(float v) {
    const float now = engine::Time::time();
    // With an interval of 1, changes at 5.0 and 5.4 s re-anchor at most once: 0.4 is not above 1.
    if (now - lastTweeningTime > tweeningUpdateInterval) {
        lastTweeningTime = now;
        setRendererWidth(tweeningFill.get(), value_ * width);
    }
    // Must follow the re-anchoring, which needs value_ to still hold the old level.
    ProgressBarNonCanvasSliced::setValue(v);
    // Restarting renews the delay and leaves a single routine moving the trailing fill.
    stopRoutine(catchUpRoutine_);
    catchUpRoutine_ = startRoutine(catchUp());
}

engine::Routine ProgressBarNonCanvasSlicedTweening::catchUp() {
    co_await engine::seconds(CATCH_UP_DELAY);
    engine::SpriteRenderer* trailing = tweeningFill.get();
    if (!trailing) co_return;
    const float from = trailing->size().x;
    const float to = value_ * width;
    float t = 0;
    while (true) {
        // Looked up again on each pass, as the renderer may have gone during the frame's wait.
        if ((trailing = tweeningFill.get()) == nullptr) co_return;
        setRendererWidth(trailing, from + (to - from) * t);
        // A duration of zero or less catches up in one step rather than never.
        t = tweeningDuration > 0.f ? std::min(t + engine::Time::deltaTime() / tweeningDuration, 1.f) : 1.f;
        if (t >= 1.f) break;
        co_await engine::nextFrame();
    }
    // The loop breaks before drawing t = 1, so the exact end width is set here.
    setRendererWidth(trailing, to);
    lastTweeningTime = engine::Time::time();
}

void ProgressBarNonCanvasSlicedTweening::setWidth(float newWidth) {
    ProgressBarNonCanvasSliced::setWidth(newWidth);
    setRendererWidth(tweeningFill.get(), newWidth);
}

void ProgressBarNonCanvasSlicedTweening::setTweeningFillColor(engine::Color color) {
    if (engine::SpriteRenderer* f = tweeningFill.get()) f->setColor(color);
}

void ProgressBarNonCanvasSlicedTweening::setTweeningTimer(float duration, float updateInterval) {
    tweeningDuration = duration;
    tweeningUpdateInterval = updateInterval;
}

float ProgressBarNonCanvasSlicedTweening::tweeningFillSizeX() const {
    const engine::SpriteRenderer* f = tweeningFill.get();
    return f ? f->size().x : 0.f;
}
