#pragma once
// The metrics of headless runs: every code point advances 0.5 x the pixel size (0.55 x in bold), a
// line is 1.2 x the pixel size high with its baseline 0.95 x the size below its top.
#include "engine/render/TextMetrics.h"

namespace engine {

// The fixed-advance metrics.
class FixedTextMetrics final : public TextMetrics {
public:
    float lineWidth(std::string_view utf8, float pixelSize, bool bold) const override;
    LineMetrics line(float pixelSize, bool bold) const override;
};

}  // namespace engine
