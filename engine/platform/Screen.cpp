/*
 * Keeps the size, orientation and simulated device of one shared screen and works out the safe
 * area from them on request. setSize, setOrientation and simulateDevice change the size through
 * applySize, which emits sizeChanged when the size really differs. A new orientation or device is
 * stored before the size, so a listener that asks for safeArea() already gets the matching insets.
 * The first use of the state registers a shutdown hook that brings back the defaults.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int32_t kDefaultWidth = 1080;
constexpr int32_t kDefaultHeight = 1920;

struct State {
    int32_t width = kDefaultWidth;
    int32_t height = kDefaultHeight;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    DeviceOrientation device = DeviceOrientation::Unknown;
    std::optional<size_t> simulated;  // index into simulatedDevices()
    Signal<int32_t, int32_t> sizeChanged;
};

State& state() {
    static State s;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::onEveryShutdown([] { Screen::reset(); });
    }
    return s;
}

bool isLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
// AutoRotation is neither landscape nor portrait, so setOrientation does not swap the sides for
// it.
bool isPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

void applySize(int32_t w, int32_t h) {
    State& s = state();
    w = std::max<int32_t>(w, 1);
    h = std::max<int32_t>(h, 1);
    // An unchanged size ends here without a signal, so a listener that reports the same size back
    // does not start a loop.
    if (w == s.width && h == s.height) return;
    s.width = w;
    s.height = h;
    s.sizeChanged.emit(w, h);
}

// Portrait-held insets turned to the edges they occupy in orientation `o`.
struct Insets {
    float top, bottom, left, right;
};
// The result is in the order top, bottom, left, right. For notch-phone (top 141, bottom 102)
// LandscapeLeft gives {0, 0, 141, 102}: the top margin moves to the left edge.
Insets orientedInsets(const SimulatedDevice& d, ScreenOrientation o) {
    const auto t = static_cast<float>(d.insetTop), b = static_cast<float>(d.insetBottom);
    const auto l = static_cast<float>(d.insetLeft), r = static_cast<float>(d.insetRight);
    switch (o) {
        case ScreenOrientation::PortraitUpsideDown: return {b, t, r, l};
        // Turned a quarter anticlockwise: the device's top edge is on the left.
        case ScreenOrientation::LandscapeLeft: return {r, l, t, b};
        // Turned a quarter clockwise: the device's top edge is on the right.
        case ScreenOrientation::LandscapeRight: return {l, r, b, t};
        default: return {t, b, l, r};
    }
}

}  // namespace

int32_t Screen::width() { return state().width; }
int32_t Screen::height() { return state().height; }

void Screen::setSize(int32_t w, int32_t h) { applySize(w, h); }

ScreenOrientation Screen::orientation() { return state().orientation; }

void Screen::setOrientation(ScreenOrientation o) {
    const auto v = static_cast<int32_t>(o);
    // Checked as a number because a cast can put other values into the enum.
    if (v < 1 || v > 5) {
        Log::warning("refused screen orientation " + std::to_string(v));
        return;
    }
    State& s = state();
    s.orientation = o;
    // A square screen is neither tall nor wide and is left alone. 1080 x 1920 set to LandscapeLeft
    // becomes 1920 x 1080; going on to LandscapeRight swaps nothing.
    const bool tall = s.width < s.height, wide = s.width > s.height;
    if ((isLandscape(o) && tall) || (isPortrait(o) && wide)) applySize(s.height, s.width);
}

Rect Screen::safeArea() {
    const State& s = state();
    const auto w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    const SimulatedDevice* d = simulatedDevice();
    if (!d) return {0, 0, w, h};
    // The device's insets, scaled to the screen as it is now (the window may have been resized).
    const bool deviceWide = isLandscape(s.orientation);
    // Device sizes are given in portrait, so they trade places in landscape to match the turned
    // insets.
    const auto dw = static_cast<float>(deviceWide ? d->height : d->width);
    const auto dh = static_cast<float>(deviceWide ? d->width : d->height);
    const Insets in = orientedInsets(*d, s.orientation);
    // Each axis has its own scale: notch-phone in portrait shown at 585 x 1266 gives 0.5 on both,
    // so its top inset of 141 becomes 70.5.
    const float sx = dw > 0 ? w / dw : 1.f, sy = dh > 0 ? h / dh : 1.f;
    const float left = in.left * sx, right = in.right * sx, top = in.top * sy, bottom = in.bottom * sy;
    // The origin is at the bottom left, so y starts at the bottom inset. At its full 1170 x 2532
    // notch-phone gives {0, 102, 1170, 2289}.
    return {left, bottom, std::max(0.f, w - left - right), std::max(0.f, h - top - bottom)};
}

const std::vector<SimulatedDevice>& Screen::simulatedDevices() {
    // A notched phone, a tall phone with a camera hole, a tablet without unsafe margins.
    static const std::vector<SimulatedDevice> devices{
        {"notch-phone", 1170, 2532, 141, 102, 0, 0},
        {"tall-phone", 1080, 2400, 96, 48, 0, 0},
        {"tablet", 1536, 2048, 0, 0, 0, 0},
    };
    return devices;
}

bool Screen::simulateDevice(std::string_view name) {
    const auto& devices = simulatedDevices();
    for (size_t i = 0; i < devices.size(); ++i) {
        if (devices[i].name != name) continue;
        State& s = state();
        s.simulated = i;
        const SimulatedDevice& d = devices[i];
        if (isLandscape(s.orientation)) applySize(d.height, d.width);
        else applySize(d.width, d.height);
        return true;
    }
    std::string known;
    for (const auto& d : devices) known += (known.empty() ? "" : ", ") + d.name;
    Log::warning("no simulated device named '" + std::string(name) + "' (known: " + known + ")");
    return false;
}

// The size stays as the device left it; just the insets go, so the safe area is the whole screen
// again.
void Screen::clearSimulatedDevice() { state().simulated.reset(); }

const SimulatedDevice* Screen::simulatedDevice() {
    const State& s = state();
    // The index refers to a static table that does not change, so the pointer stays valid even
    // after the simulation is cleared.
    return s.simulated ? &simulatedDevices()[*s.simulated] : nullptr;
}

DeviceOrientation Screen::deviceOrientation() { return state().device; }

void Screen::setDeviceOrientation(DeviceOrientation o) {
    const auto v = static_cast<int32_t>(o);
    // A value outside 0 to 6 is stored as Unknown without a warning, whereas setOrientation
    // refuses one and keeps the old value.
    state().device = v >= 0 && v <= 6 ? o : DeviceOrientation::Unknown;
}

Signal<int32_t, int32_t>& Screen::sizeChanged() { return state().sizeChanged; }

// The fields are written directly instead of through applySize, so no signal is emitted. The
// Signal object stays in place, so references from sizeChanged() remain usable, but listeners have
// to connect again.
void Screen::reset() {
    State& s = state();
    s.sizeChanged.clear();
    s.width = kDefaultWidth;
    s.height = kDefaultHeight;
    s.orientation = ScreenOrientation::Portrait;
    s.device = DeviceOrientation::Unknown;
    s.simulated.reset();
}

const char* toString(ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    return "Unknown";
}

const char* toString(DeviceOrientation o) {
    switch (o) {
        case DeviceOrientation::Unknown: return "Unknown";
        case DeviceOrientation::Portrait: return "Portrait";
        case DeviceOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case DeviceOrientation::LandscapeLeft: return "LandscapeLeft";
        case DeviceOrientation::LandscapeRight: return "LandscapeRight";
        case DeviceOrientation::FaceUp: return "FaceUp";
        case DeviceOrientation::FaceDown: return "FaceDown";
    }
    return "Unknown";
}

}  // namespace engine
