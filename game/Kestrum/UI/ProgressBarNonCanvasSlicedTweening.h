#pragma once
// A world bar with a trailing fill: when the value drops (or rises) the fill jumps at once, while
// the trailing fill keeps showing the old level for half a second and then catches up. Hits that
// come quickly one after another (within `tweeningUpdateInterval`) leave the trailing fill where the
// first one found it, so it shows the whole loss of a quick series.
#include "Kestrum/UI/ProgressBarNonCanvasSliced.h"

class ProgressBarNonCanvasSlicedTweening : public ProgressBarNonCanvasSliced {
public:
    // Seconds of game time between a change and the start of the catch-up.
    static constexpr float CATCH_UP_DELAY = 0.5f;

    engine::Ref<engine::SpriteRenderer> tweeningFill;
    float tweeningDuration = 0.2f;        // seconds the catch-up takes
    float tweeningUpdateInterval = 1.f;   // seconds before the trailing fill is re-anchored
    float lastTweeningTime = 0;           // game time of the last re-anchoring or finished catch-up

    void setValue(float value) override;
    void setWidth(float newWidth) override;
    void setTweeningFillColor(engine::Color color);
    void setTweeningTimer(float duration, float updateInterval);
    float tweeningFillSizeX() const;

    const char* typeName() const override { return "ProgressBarNonCanvasSlicedTweening"; }

private:
    engine::Routine catchUp();
    engine::RoutineHandle catchUpRoutine_;
};
