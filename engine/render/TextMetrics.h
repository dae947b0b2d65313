#pragma once
// Measuring text for layout. Headless runs (and any run without a window) use fixed-advance metrics,
// so that layout and link hit tests repeat exactly: every code point advances 0.5 x the pixel size
// (0.55 x in bold), a line is 1.2 x the pixel size high with its baseline 0.95 x the size below its top.
// With the window, the metrics are DejaVu Sans' own (SDL2_ttf).
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct LineMetrics {
    float ascent = 0;   // top of the line to the baseline
    float descent = 0;  // baseline to the bottom of the line (positive)
    float height = 0;   // distance between two lines' tops
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Advance width of one line of UTF-8 text (a '\n' is not expected here).
    virtual float lineWidth(std::string_view utf8, float pixelSize, bool bold) const = 0;
    virtual LineMetrics line(float pixelSize, bool bold) const = 0;

    // Width of the widest line and height of all lines ('\n' separates lines; empty text: 0 x 0).
    Vector2 measure(std::string_view utf8, float pixelSize, bool bold = false) const;

    // The metrics of the installed renderer, else the fixed-advance ones.
    static const TextMetrics& current();
    static const TextMetrics& fixed();
};

// Number of code points of UTF-8 text; a malformed byte counts as one.
size_t utf8Length(std::string_view utf8);

}  // namespace engine
