#pragma once
// Follows how the device is held: every half second it reads the physical orientation and, when it
// changed, applies it to the screen (unless `onlyTriggerEvent`) and posts a
// ScreenOrientationChangedEvent. Readings other than the four upright ones (unknown, face up, face
// down) keep the current orientation.
#include "engine/core/Core.h"
#include "engine/platform/Screen.h"

class OrientationTracker : public engine::Behaviour {
public:
    static constexpr float TRACKING_INTERVAL = 0.5f;

    bool debugEditorOrientation = false;
    engine::ScreenOrientation simulateOrientation = engine::ScreenOrientation::Portrait;
    bool onlyTriggerEvent = false;
    engine::ScreenOrientation currentOrientation = engine::ScreenOrientation::Portrait;

    engine::Routine trackOrientation();
    engine::ScreenOrientation getCurrentOrientation() const;
    void applyOrientation();

    const char* typeName() const override { return "OrientationTracker"; }

protected:
    void start() override;
};
