/*
 * Derives scales from the current screen size, and start applies them once to this object's
 * transform and rectangle.
 */
#include "Kestrum/UI/UiWidthScaler.h"

#include "Helper/Device.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

float UiWidthScaler::WidthScale() { return static_cast<float>(engine::Screen::width()) / DESIGN_WIDTH; }

float UiWidthScaler::HeightScale() { return static_cast<float>(engine::Screen::height()) / DESIGN_HEIGHT; }

// A 1080 x 2400 screen has scales 1 and 1.25, so the result is 0.8.
float UiWidthScaler::WidthScaleAll() {
    const float w = WidthScale(), h = HeightScale();
    return w < h ? w / h : 1.f;
}

// With width scale 2 and height scale 1 the canvas is 2160 units wide; when height has the larger
// scale it stays 1080.
float UiWidthScaler::CanvasSizeDeltaX() {
    const float w = WidthScale(), h = HeightScale();
    return w <= h ? DESIGN_WIDTH : w * DESIGN_WIDTH / h;
}

float UiWidthScaler::CanvasSizeDeltaY() {
    return Device::screenAspect > 0 ? CanvasSizeDeltaX() / Device::screenAspect : DESIGN_HEIGHT;
}

void UiWidthScaler::start() {
    scale();
    setEnabled(false);
}

// Changes the size it finds, so a second call would correct it again.
void UiWidthScaler::scale() {
    const float s = WidthScaleAll();
    transform()->setLocalScale({s, s, s});
    engine::RectTransform* rt = engine::RectTransform::cast(transform());
    if (!rt) return;
    const float w = WidthScale(), h = HeightScale();
    engine::Vector2 size = rt->sizeDelta();
    // Undoes the shrink set above: at scale 0.8 a height of 100 becomes 125, which shows as 100.
    if (keepActualSizeY && w < h) size.y /= transform()->localScale().y;
    if (keepActualSizeX && h < w) size.x *= w / h;
    rt->setSizeDelta(size);
}
