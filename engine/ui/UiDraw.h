#pragma once
// Engine-internal helpers that turn a UI element's local rectangle into screen drawing.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine::ui_detail {

// A local rectangle as seen on screen: an axis-aligned box (before rotation) and the rotation in
// degrees about its centre.
struct ScreenBox {
    Rect box;
    float rotation = 0;
    float scale = 1;  // screen pixels per local unit (vertical)
};
ScreenBox toScreenBox(const Affine2D& localToScreen, const Rect& local);
// The screen rectangle that bounds a local rectangle.
Rect screenBounds(const Affine2D& localToScreen, const Rect& local);
Rect intersect(const Rect& a, const Rect& b);
// The transform's local matrix without trigonometry when it is not turned.
Affine2D localMatrixOf(const Transform* t);

}  // namespace engine::ui_detail
