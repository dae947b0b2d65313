/*
 * Divides the design width by the ratio and the overall width scale: a width of 1080, ratio 2 and
 * scale 1.25 would give 432.
 */
#include "Kestrum/UI/MatchedWidthHeightSetter.h"

#include "Helper/Device.h"
#include "Kestrum/UI/UiWidthScaler.h"
#include "Kestrum/Utility/TransformX.h"
#include "engine/ui/RectTransform.h"

void MatchedWidthHeightSetter::awake() {
    // The negated test also catches NaN.
    if (!(ratio > 0.f)) {
        engine::Log::warning("MatchedWidthHeightSetter '" + gameObject()->name() + "': a ratio of " +
                             std::to_string(ratio) + " leaves the height as it is");
        return;
    }
    TransformX::setSizeDeltaY(engine::RectTransform::cast(transform()),
                              Device::matchedHeightWidth / ratio / UiWidthScaler::WidthScaleAll());
}
