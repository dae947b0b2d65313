/*
 * Chooses the element's size by comparing the width scale with the height scale; equal scales
 * leave the size as it is.
 */
#include "Kestrum/UI/ScaledSizeFitter.h"

#include "Kestrum/UI/UiWidthScaler.h"
#include "engine/ui/RectTransform.h"

void ScaledSizeFitter::start() {
    engine::RectTransform* rt = engine::RectTransform::cast(transform());
    if (!rt) return;
    const float w = UiWidthScaler::WidthScale(), h = UiWidthScaler::HeightScale();
    if (w < h) rt->setSizeDelta({UiWidthScaler::DESIGN_WIDTH, UiWidthScaler::DESIGN_HEIGHT / UiWidthScaler::WidthScaleAll()});
    // With w 1.2 and h 1 the width becomes 1.2 times the designed one.
    if (h < w) rt->setSizeDelta({w * UiWidthScaler::DESIGN_WIDTH / h, UiWidthScaler::DESIGN_HEIGHT});
}
