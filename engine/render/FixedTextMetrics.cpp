/*
 * Derives every measure from the pixel size alone: at 32 px, two regular code points are 2 x 16 =
 * 32 px wide.
 */
#include "engine/render/FixedTextMetrics.h"

namespace engine {

float FixedTextMetrics::lineWidth(std::string_view text, float pixelSize, bool bold) const {
    return static_cast<float>(utf8Length(text)) * pixelSize * (bold ? 0.55f : 0.5f);
}

LineMetrics FixedTextMetrics::line(float pixelSize, bool) const {
    return {pixelSize * 0.95f, pixelSize * 0.25f, pixelSize * 1.2f};
}

}  // namespace engine
