#pragma once
// The screen the game draws on: its size in pixels, the logical orientation the game asked for,
// the safe area, and the orientation the device is physically held in.
//
// The window (or the null renderer) reports its drawable size through setSize. Setting a landscape
// orientation on a portrait-shaped screen swaps its sides, and the other way round: the window
// listens to sizeChanged and takes the new size. A simulated device (a phone with a notch, say)
// gives the screen that device's size and a safe area inside its notches and rounded corners;
// without one the safe area is the whole screen. Screen coordinates start at the bottom left.
//
// All of it returns to the defaults at every engine shutdown: portrait, 1080 x 1920, no device.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace engine {

// The orientations the game can ask for; the numbers are the usual engines' own.
enum class ScreenOrientation : int32_t {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// How the device is held; desktop machines report Unknown unless a test or a key says otherwise.
enum class DeviceOrientation : int32_t {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

// A phone or tablet whose screen the desktop pretends to be. Sizes and insets in pixels, held in
// portrait; the insets are the unsafe margins at each edge.
struct SimulatedDevice {
    std::string name;
    int32_t width = 0, height = 0;
    int32_t insetTop = 0, insetBottom = 0, insetLeft = 0, insetRight = 0;
};

class Screen {
public:
    static int32_t width();
    static int32_t height();
    // The drawable size, reported by whoever shows the game. Sizes below 1 are taken as 1.
    static void setSize(int32_t width, int32_t height);

    static ScreenOrientation orientation();
    // Landscape on a taller-than-wide screen (or portrait on a wider one) swaps width and height.
    // AutoRotation keeps the current shape. An undefined value is refused with a warning.
    static void setOrientation(ScreenOrientation orientation);
    static bool isPortraitShaped() { return width() <= height(); }

    // The part of the screen clear of notches and system bars, in pixels from the bottom left.
    static Rect safeArea();

    // Pretends to be the named device (see simulatedDevices); false and a warning for an unknown one.
    static bool simulateDevice(std::string_view name);
    static void clearSimulatedDevice();
    static const SimulatedDevice* simulatedDevice();  // none without simulation
    static const std::vector<SimulatedDevice>& simulatedDevices();

    static DeviceOrientation deviceOrientation();
    // Tests (and a debug key of the window) turn the device here.
    static void setDeviceOrientation(DeviceOrientation orientation);

    // Emitted with the new width and height whenever the size changes (setSize, an orientation
    // swap, a simulated device).
    static Signal<int32_t, int32_t>& sizeChanged();

    // Back to the defaults (called at every shutdown).
    static void reset();
};

const char* toString(ScreenOrientation o);
const char* toString(DeviceOrientation o);

}  // namespace engine
