/*
 * Turns an orientation and the engine's pixel size into the numbers layouts read.
 * setScreenOrientation recomputes them in a fixed order: engine first, then the stored
 * orientation, the screen size, the design size and last the sizes that depend on both. The
 * results sit in static fields, so readers see the state of the last call, or the portrait
 * defaults before the first. The processor rating is separate and touches none of that state.
 */
#include "Helper/Device.h"

#include <algorithm>

#include "Helper/StaticReset.h"
#include "engine/platform/SystemInfo.h"

bool Device::isPortrait(engine::ScreenOrientation o) {
    return o == engine::ScreenOrientation::Portrait || o == engine::ScreenOrientation::PortraitUpsideDown;
}

void Device::reset() {
    screenOrientation_ = designedOrientation;
    orientedDesignWidth_ = 1080.f;
    orientedDesignHeight_ = 1920.f;
    orientedDesignAspect_ = 1080.f / 1920.f;
    screenWidth = 1080;
    screenHeight = 1920;
    screenAspect = 1080.f / 1920.f;
    adaptiveWidth = matchedWidthWidth = matchedHeightWidth = 1080.f;
    adaptiveHeight = matchedWidthHeight = matchedHeightHeight = 1920.f;
}

void Device::setScreenOrientation(engine::ScreenOrientation orientation) {
    whenRestarted<Device>(&reset);
    engine::Screen::setOrientation(orientation);
    screenOrientation_ = orientation;

    // The screen in the current orientation; the engine keeps sizes at 1 pixel or more.
    const int32_t w = std::max(engine::Screen::width(), 1);
    const int32_t h = std::max(engine::Screen::height(), 1);
    // Sorting the two sides makes the result independent of which way round the engine reports
    // them: 1920 x 1080 in portrait is stored as 1080 x 1920. screenOrientation_ must already hold
    // the new value here.
    screenWidth = isOrientationPortrait() ? std::min(w, h) : std::max(w, h);
    screenHeight = isOrientationPortrait() ? std::max(w, h) : std::min(w, h);
    screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);

    const bool landscape = orientation == engine::ScreenOrientation::LandscapeLeft ||
                           orientation == engine::ScreenOrientation::LandscapeRight;
    orientedDesignWidth_ = landscape ? 1920.f : 1080.f;
    orientedDesignHeight_ = landscape ? 1080.f : 1920.f;
    orientedDesignAspect_ = orientedDesignWidth_ / orientedDesignHeight_;

    // A 1080 x 2400 screen has aspect 0.45, below 0.5625, so the adaptive size is 1080 x 2400; at
    // 1536 x 2048 the aspect is 0.75 and it becomes 1440 x 1920.
    if (screenAspect < orientedDesignAspect_) {
        // Narrower than the design: keep the design width, grow the height.
        adaptiveWidth = orientedDesignWidth_;
        adaptiveHeight = orientedDesignWidth_ / screenAspect;
    } else {
        adaptiveHeight = orientedDesignHeight_;
        adaptiveWidth = orientedDesignHeight_ * screenAspect;
    }
    matchedWidthWidth = orientedDesignWidth_;
    matchedWidthHeight = orientedDesignWidth_ / screenAspect;
    matchedHeightWidth = orientedDesignHeight_ * screenAspect;
    matchedHeightHeight = orientedDesignHeight_;
}

bool Device::isOrientationPortrait() { return isPortrait(screenOrientation_); }

bool Device::isCurrentOrientationSameWithDesignedOne() {
    if (isPortrait(designedOrientation)) return isPortrait(screenOrientation_);
    return screenOrientation_ == engine::ScreenOrientation::LandscapeLeft ||
           screenOrientation_ == engine::ScreenOrientation::LandscapeRight;
}

DevicePerformance Device::ratePerformance(int32_t c, int32_t f) {
    // Eight cores rate High at 1800 and XHigh at 2000. Four cores need more than 1700 to pass
    // here; at exactly 1700 they fall through both tests to Medium.
    if (c > 4 || (c == 4 && f > 1700)) return f < 2000 ? DevicePerformance::High : DevicePerformance::XHigh;
    if ((c <= 2 && f <= 2000) || (c <= 4 && f < 1400)) return DevicePerformance::Low;
    return DevicePerformance::Medium;
}

DevicePerformance Device::getDevicePerformance() {
    return ratePerformance(engine::SystemInfo::processorCount(), engine::SystemInfo::processorFrequency());
}
