/*
 * Resizes the fill to the HP share and shifts it to keep its left edge still.
 */
#include "Game/Brakkan/HealthBar.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"

void HealthBar::remember() {
    // Measured only once: after the first setValue the fill no longer has its authored size and
    // position.
    if (remembered_) return;
    remembered_ = true;
    if (const engine::SpriteRenderer* b = back.get()) backWidth_ = b->size().x;
    if (const engine::SpriteRenderer* f = fill.get()) {
        fillSize_ = f->size();
        fillPosition_ = f->transform()->localPosition();
    }
}

void HealthBar::setValue(float percent) {
    remember();
    engine::SpriteRenderer* f = fill.get();
    if (!f) return;
    const float p = std::clamp(percent, 0.f, 1.f);
    const float width = p * backWidth_;
    f->setSize({width, fillSize_.y});
    engine::Vector3 pos = fillPosition_;
    // Half the missing width to the left: with a back 2 wide, 25% gives width 0.5 and x -0.75.
    pos.x = (width - backWidth_) / 2.f;
    f->transform()->setLocalPosition(pos);
}
