#include "Kestrum/Utility/CameraAreaLimiter.h"

#include <algorithm>
#include <cmath>

namespace {
// A negative limit is taken by its size, so that the clamp bounds stay ordered.
float clampAround(float v, float limit, float below, float above) {
    const float l = std::fabs(limit);
    return std::clamp(v, -l - below, l + above);
}
float room(float inset) { return std::isfinite(inset) ? std::max(0.f, inset) : 0.f; }
}  // namespace

void CameraAreaLimiter::setInsets(float left, float right, float bottom, float top) {
    left_ = room(left);
    right_ = room(right);
    bottom_ = room(bottom);
    top_ = room(top);
}

engine::Vector2 CameraAreaLimiter::clampPoint(engine::Vector2 p) const {
    return {clampAround(p.x, limitX_, left_, right_), clampAround(p.y, limitY_, bottom_, top_)};
}
