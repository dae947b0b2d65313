/*
 * Works out the element's gaps at the design height, then sets the unscaled height that keeps them
 * on the actual canvas.
 */
#include "Kestrum/UI/SelfScaledHeightMatcher.h"

#include "Kestrum/UI/UiWidthScaler.h"
#include "engine/ui/RectTransform.h"

void SelfScaledHeightMatcher::start() { startRoutine(matchHeight()); }

engine::Routine SelfScaledHeightMatcher::matchHeight() {
    co_await engine::nextFrame();
    engine::RectTransform* rt = engine::RectTransform::cast(transform());
    if (!rt) co_return;
    const float s = transform()->localScale().y;
    if (s == 0.f) {
        engine::Log::warning("SelfScaledHeightMatcher '" + gameObject()->name() + "': a y scale of 0 leaves the height as it is");
        co_return;
    }
    const float h = rt->sizeDelta().y;
    const float y = rt->anchoredPosition().y;
    // Half the space left over at the design height D. With s 0.8, h 0 and y 0, m is 0.1 D; a
    // canvas of 1.2 D then gives (1.2 D - 0.2 D) / 0.8 = 1.25 D.
    const float m = (UiWidthScaler::DESIGN_HEIGHT - s * (h + UiWidthScaler::DESIGN_HEIGHT)) * 0.5f;
    const float gapAbove = m - y, gapBelow = y + m;
    rt->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                  (UiWidthScaler::CanvasSizeDeltaY() - gapAbove - gapBelow) / s);
}
