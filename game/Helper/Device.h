#pragma once
// The screen as layouts see it: the designed orientation (portrait), the design size in the current
// orientation (1080 x 1920, or 1920 x 1080 in landscape), the real screen's size and aspect, and the
// sizes derived from both. Also rates the device's processor.
#include <cstdint>

#include "engine/platform/Screen.h"

enum class DevicePerformance : int32_t { XHigh = 0, High = 1, Medium = 2, Low = 3 };

class Device {
public:
    static constexpr engine::ScreenOrientation designedOrientation = engine::ScreenOrientation::Portrait;

    // Sets the engine's orientation, then recomputes the screen, design and adaptive sizes.
    static void setScreenOrientation(engine::ScreenOrientation orientation);
    static bool isOrientationPortrait();
    static bool isCurrentOrientationSameWithDesignedOne();
    static DevicePerformance getDevicePerformance();
    // The rating rule for a processor count and a frequency in MHz.
    static DevicePerformance ratePerformance(int32_t processorCount, int32_t mhz);

    static engine::ScreenOrientation screenOrientation() { return screenOrientation_; }
    static float orientedDesignWidth() { return orientedDesignWidth_; }
    static float orientedDesignHeight() { return orientedDesignHeight_; }
    static float orientedDesignAspect() { return orientedDesignAspect_; }

    static inline int32_t screenWidth = 1080;
    static inline int32_t screenHeight = 1920;
    static inline float screenAspect = 1080.f / 1920.f;
    static inline float adaptiveWidth = 1080.f;
    static inline float adaptiveHeight = 1920.f;
    static inline float matchedWidthWidth = 1080.f;
    static inline float matchedWidthHeight = 1920.f;
    static inline float matchedHeightWidth = 1080.f;
    static inline float matchedHeightHeight = 1920.f;

private:
    static bool isPortrait(engine::ScreenOrientation o);
    static void reset();

    static inline engine::ScreenOrientation screenOrientation_ = designedOrientation;
    static inline float orientedDesignWidth_ = 1080.f;
    static inline float orientedDesignHeight_ = 1920.f;
    static inline float orientedDesignAspect_ = 1080.f / 1920.f;
};
