/*
 * Maps local rectangles through an affine matrix to the screen, as a box with an angle or as an
 * enclosing axis-aligned rectangle.
 */
#include "engine/ui/UiDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine::ui_detail {

ScreenBox toScreenBox(const Affine2D& m, const Rect& r) {
    const Vector2 c = m.apply(r.center());
    const Vector2 ex = m.applyVector({r.width, 0});
    const Vector2 ey = m.applyVector({0, r.height});
    const float w = ex.magnitude(), h = ey.magnitude();
    ScreenBox out;
    out.box = {c.x - w / 2, c.y - h / 2, w, h};
    // A tilt within the tolerance counts as none, but an x axis pointing left still gives a half
    // turn.
    out.rotation = (std::fabs(ex.y) > 1e-6f || ex.x < 0) ? std::atan2(ex.y, ex.x) * Mathf::Rad2Deg : 0.f;
    // A height of 20 drawn 40 pixels tall gives 2; a zero height cannot be divided by, so the
    // matrix's area scale is used.
    out.scale = r.height != 0 ? h / std::fabs(r.height) : std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    return out;
}

Rect screenBounds(const Affine2D& m, const Rect& r) {
    const Vector2 p[4] = {m.apply({r.xMin(), r.yMin()}), m.apply({r.xMin(), r.yMax()}), m.apply({r.xMax(), r.yMax()}),
                          m.apply({r.xMax(), r.yMin()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vector2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Disjoint inputs give an empty rectangle, not a negative size: x spans 0 to 10 and 20 to 30
    // yield x 20, width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Affine2D localMatrixOf(const Transform* t) {
    const Vector3 e = t->localEulerAngles();
    if (e.x == 0 && e.y == 0 && e.z == 0) {
        const Vector3 p = t->localPosition(), s = t->localScale();
        // Without rotation the matrix is just the scale on the diagonal and the position.
        return {s.x, 0, 0, s.y, p.x, p.y};
    }
    return t->localMatrix();
}

}  // namespace engine::ui_detail
