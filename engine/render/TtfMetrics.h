#pragma once
// The window's text metrics: DejaVu Sans' own (SDL2_ttf), scaled from the nearest whole pixel
// size; the fixed-advance metrics where a font is missing or a text cannot be measured.
#include <string_view>

#include "engine/render/FontSet.h"
#include "engine/render/TextMetrics.h"

namespace engine::sdl_detail {

class TtfMetrics final : public TextMetrics {
public:
    explicit TtfMetrics(FontSet& fonts) : fonts_(fonts) {}
    float lineWidth(std::string_view text, float px, bool bold) const override;
    LineMetrics line(float px, bool bold) const override;

private:
    FontSet& fonts_;
};

}  // namespace engine::sdl_detail
