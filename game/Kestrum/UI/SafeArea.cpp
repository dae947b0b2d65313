/*
 * Converts the safe rectangle from pixels to the panel's anchors. awake finds the panel and starts
 * a routine that calls Refresh twice; Refresh compares the current rectangle, screen size and
 * orientation with the last ones seen and passes a changed rectangle to ApplySafeArea.
 */
#include "Kestrum/UI/SafeArea.h"

#include "Kestrum/UI/EditorSimulation.h"
#include "Kestrum/UI/UiFrameworkTexts.h"
#include "Kestrum/Utility/TUtils.h"

void SafeArea::awake() {
    Panel = engine::RectTransform::cast(transform());
    if (!Panel) {
        engine::Log::error(std::string(UiFrameworkText::SAFE_AREA_NO_RECT) + gameObject()->name());
        engine::destroy(gameObject());
        return;
    }
    startRoutine(refreshRoutine());
}

engine::Routine SafeArea::refreshRoutine() {
    co_await engine::nextFrame();
    Refresh();
    co_await engine::seconds(1.f);
    Refresh();
}

const SafeArea::NormalizedRects* SafeArea::simulatedRects() const {
    switch (Sim) {
        case SimDevice::iPhoneX: return &NSA_iPhoneX;
        case SimDevice::iPhoneXsMax: return &NSA_iPhoneXsMax;
        case SimDevice::Pixel3XL_LSL: return &NSA_Pixel3XL_LSL;
        case SimDevice::Pixel3XL_LSR: return &NSA_Pixel3XL_LSR;
        case SimDevice::None: break;
    }
    return nullptr;
}

engine::Rect SafeArea::GetSafeArea() const {
    engine::Rect r = engine::Screen::safeArea();
    // The simulated rectangle needs both the editor switch and a chosen device; otherwise the
    // screen's own one is used.
    const NormalizedRects* sim = EditorSimulation::enabled() ? simulatedRects() : nullptr;
    if (!sim) return r;
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // A square screen takes the landscape entry. On a 1125 x 2436 screen the iPhoneX portrait
    // entry scales back to x 0, y 102, width 1125, height 2202.
    const engine::Rect& n = w < h ? (*sim)[0] : (*sim)[1];
    return {n.x * w, n.y * h, n.width * w, n.height * h};
}

void SafeArea::Refresh() {
    const engine::Rect r = GetSafeArea();
    const int32_t w = engine::Screen::width(), h = engine::Screen::height();
    const engine::ScreenOrientation o = engine::Screen::orientation();
    if (r == LastSafeArea && w == LastScreenSize[0] && h == LastScreenSize[1] && o == LastOrientation) return;
    LastScreenSize = {w, h};
    LastOrientation = o;
    ApplySafeArea(r);
}

void SafeArea::ApplySafeArea(engine::Rect r) {
    // Stored before the Conform flags change r, so Refresh compares one unmodified rectangle with
    // another.
    LastSafeArea = r;
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    if (!ConformX) {
        r.x = 0;
        r.width = w;
    }
    if (!ConformY) {
        r.y = 0;
        r.height = h;
    }
    if (w > 0 && h > 0) {
        // A side that is switched off goes to the screen edge. With y 102 and height 2202 on a
        // 2436 high screen, the anchors run from about 0.042 to 0.946; with top off the upper one
        // is 1.
        const engine::Vector2 anchorMin{left ? r.x / w : 0.f, bottom ? r.y / h : 0.f};
        const engine::Vector2 anchorMax{right ? (r.x + r.width) / w : 1.f, top ? (r.y + r.height) / h : 1.f};
        engine::RectTransform* panel = Panel.get();
        if (panel && anchorMin.x >= 0 && anchorMin.y >= 0 && anchorMax.x >= 0 && anchorMax.y >= 0)
            panel->setAnchors(anchorMin, anchorMax);
    }
    if (Logging) {
        engine::Log::info(TUtils::FormatString(UiFrameworkText::FORMAT_SAFE_AREA_APPLIED, gameObject()->name(), r.x,
                                               r.y, r.width, r.height, engine::Screen::width(),
                                               engine::Screen::height()));
    }
}
