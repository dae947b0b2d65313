/*
 * Measures text with the loaded fonts at a whole pixel size and scales the results to the size
 * asked for. Where no font is available, or measuring fails, the fixed-advance metrics answer
 * instead.
 */
#include "engine/render/TtfMetrics.h"

#include <algorithm>
#include <string>

namespace engine::sdl_detail {

float TtfMetrics::lineWidth(std::string_view text, float px, bool bold) const {
    if (text.empty() || px <= 0) return 0;
    const int size = FontSet::wholeSize(px);
    TTF_Font* f = fonts_.font(size, bold);
    if (!f) return TextMetrics::fixed().lineWidth(text, px, bold);
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string s(text);
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return TextMetrics::fixed().lineWidth(text, px, bold);
    // A width of 130 measured at size 13 becomes 126 for 12.6 pixels.
    return static_cast<float>(w) * px / static_cast<float>(size);
}

LineMetrics TtfMetrics::line(float px, bool bold) const {
    const int size = FontSet::wholeSize(std::max(px, 1.f));
    TTF_Font* f = fonts_.font(size, bold);
    if (!f) return TextMetrics::fixed().line(px, bold);
    const float k = px / static_cast<float>(size);
    // SDL_ttf gives the descent as a negative number; LineMetrics wants it positive.
    return {static_cast<float>(TTF_FontAscent(f)) * k, static_cast<float>(-TTF_FontDescent(f)) * k,
            static_cast<float>(TTF_FontLineSkip(f)) * k};
}

}  // namespace engine::sdl_detail
