/*
 * Polls the device from one endless routine begun in start(). currentOrientation holds the last
 * accepted reading; a different one replaces it, and applyOrientation then passes that field on to
 * the screen and the event's listeners.
 */
#include "Kestrum/UI/OrientationTracker.h"

#include "Helper/Device.h"
#include "Kestrum/UI/EditorSimulation.h"
#include "Kestrum/Utility/EventManager.h"
#include "Kestrum/Utility/GameEvent.h"

void OrientationTracker::start() { startRoutine(trackOrientation()); }

engine::Routine OrientationTracker::trackOrientation() {
    const engine::WaitForSeconds trackingInterval(TRACKING_INTERVAL);
    // Taking the screen's own orientation as the baseline means the first poll, half a second
    // later, reports a change only if the reading differs from it.
    currentOrientation = Device::screenOrientation();
    while (true) {
        co_await trackingInterval;
        const engine::ScreenOrientation o = getCurrentOrientation();
        if (o != currentOrientation) {
            // Stored first because applyOrientation reads the field, not an argument.
            currentOrientation = o;
            applyOrientation();
        }
    }
}

engine::ScreenOrientation OrientationTracker::getCurrentOrientation() const {
    if (EditorSimulation::enabled() && debugEditorOrientation) return simulateOrientation;
    switch (engine::Screen::deviceOrientation()) {
        case engine::DeviceOrientation::Portrait: return engine::ScreenOrientation::Portrait;
        case engine::DeviceOrientation::PortraitUpsideDown: return engine::ScreenOrientation::PortraitUpsideDown;
        case engine::DeviceOrientation::LandscapeLeft: return engine::ScreenOrientation::LandscapeLeft;
        case engine::DeviceOrientation::LandscapeRight: return engine::ScreenOrientation::LandscapeRight;
        // Returning the current value makes the caller's comparison equal, so a phone laid flat
        // triggers nothing.
        default: return currentOrientation;
    }
}

void OrientationTracker::applyOrientation() {
    if (!onlyTriggerEvent) Device::setScreenOrientation(currentOrientation);
    EventManager::TriggerEvent(ScreenOrientationChangedEvent(currentOrientation));
}
