#include "Kestrum/Utility/CameraAreaLimiter.h"

#include <algorithm>
#include <cmath>

namespace {
// A negative limit is taken by its size, so that the clamp bounds stay ordered.
float clampSymmetric(float v, float limit) {
    const float l = std::fabs(limit);
    return std::clamp(v, -l, l);
}
}  // namespace

engine::Vector2 CameraAreaLimiter::clampPoint(engine::Vector2 p) const {
    return {clampSymmetric(p.x, limitX_), clampSymmetric(p.y, limitY_)};
}
