/*
 * Turns a fraction into a fill width: 0.25 with a maxWidth of 2 draws 0.5.
 */
#include "Game/Shared/HpBarNc.h"

#include <algorithm>

void HpBarNc::setValue(float value) {
    engine::SpriteRenderer* fill = barFill.get();
    if (!fill) return;
    // NaN fails the comparison and so takes the 0 branch.
    const float v = value >= 0.f ? std::min(value, 1.f) : 0.f;
    fill->setSize({v * maxWidth, fill->size().y});
}
