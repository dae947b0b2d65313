#pragma once
// A bar drawn in the world (outside any canvas) with sliced sprites: a frame `background` whose
// width is the bar's width, and a `fill` whose width shows the value. The fill keeps a margin of
// `fillWidthPadding` on each side and never shrinks below a sliver, so an empty bar still reads as
// a bar. Give the fill a sprite pivoted at its left edge so that it shrinks toward the left.
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"

class ProgressBarNonCanvasSliced : public engine::Behaviour {
public:
    // The narrowest fill drawn, in world units.
    static constexpr float MIN_FILL_WIDTH = 0.015f;

    engine::Ref<engine::SpriteRenderer> background;
    engine::Ref<engine::SpriteRenderer> fill;
    float width = 1;             // world units
    float fillWidthPadding = 0;  // world units, on each side

    // Clamped to 0..1 (a value that is not a number counts as 0).
    virtual void setValue(float value);
    float value() const { return value_; }
    float fillSizeX() const;
    // The bar's full width; the fill is drawn full until the next setValue.
    virtual void setWidth(float newWidth);
    void setFillColor(engine::Color color);

    const char* typeName() const override { return "ProgressBarNonCanvasSliced"; }

protected:
    static void setRendererWidth(engine::SpriteRenderer* renderer, float newWidth);

    float value_ = 0;
};
