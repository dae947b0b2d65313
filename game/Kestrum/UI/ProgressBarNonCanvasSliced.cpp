/*
 * Turns a value into sprite widths: the setters write through setRendererWidth, which skips a
 * missing renderer and keeps the sprite's height.
 */
#include "Kestrum/UI/ProgressBarNonCanvasSliced.h"

#include <algorithm>

void ProgressBarNonCanvasSliced::setRendererWidth(engine::SpriteRenderer* renderer, float newWidth) {
    if (!renderer) return;
    renderer->setSize({newWidth, renderer->size().y});
}

void ProgressBarNonCanvasSliced::setValue(float v) {
    value_ = v >= 0.f ? std::min(v, 1.f) : 0.f;  // NaN fails the comparison and becomes 0
    // The padding comes off after scaling: with width 2 and padding 0.1, value 0.5 gives 1 - 0.2 =
    // 0.8, while 0.1 gives 0 and is raised to MIN_FILL_WIDTH.
    setRendererWidth(fill.get(), std::max(value_ * width - 2.f * fillWidthPadding, MIN_FILL_WIDTH));
}

float ProgressBarNonCanvasSliced::fillSizeX() const {
    const engine::SpriteRenderer* f = fill.get();
    return f ? f->size().x : 0.f;
}

void ProgressBarNonCanvasSliced::setWidth(float newWidth) {
    width = newWidth;
    setRendererWidth(background.get(), newWidth);
    setRendererWidth(fill.get(), newWidth - 2.f * fillWidthPadding);
}

void ProgressBarNonCanvasSliced::setFillColor(engine::Color color) {
    if (engine::SpriteRenderer* f = fill.get()) f->setColor(color);
}
