/*
 * Cuts a polygon into triangles given as indices into its points. A convex outline becomes a fan;
 * any other has its ears clipped one at a time from a counter-clockwise index list, and what
 * remains is fanned. For n points, from three up, both ways give n - 2 triangles.
 */
#include "engine/render/Triangulate.h"

namespace engine::sdl_detail {
namespace {

float signedArea(std::span<const Vector2> p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a / 2;
}

float cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a, b, c counter-clockwise; a point on an edge counts as inside and so blocks an ear.
bool inTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

bool convex(std::span<const Vector2> p) {
    const size_t n = p.size();
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const float c = cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        const int s = c > 1e-6f ? 1 : (c < -1e-6f ? -1 : 0);
        // Nearly straight corners have no say, so extra points along an edge do not make an
        // outline concave.
        if (s == 0) continue;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

}  // namespace

void triangulate(std::span<const Vector2> p, std::vector<int>& out) {
    out.clear();
    const int n = static_cast<int>(p.size());
    if (n < 3) return;
    if (convex(p)) {  // circles, ellipses, most icons: a fan will do
        // Five points give (0,1,2), (0,2,3), (0,3,4).
        for (int i = 1; i + 1 < n; ++i) out.insert(out.end(), {0, i, i + 1});
        return;
    }
    std::vector<int> idx(static_cast<size_t>(n));
    const bool ccw = signedArea(p) >= 0;
    // Clockwise input is walked backwards, because the corner test and inTriangle below both
    // expect counter-clockwise order. Clipped ears therefore come out counter-clockwise, while a
    // fan of a convex outline keeps the input's order.
    for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = ccw ? i : n - 1 - i;
    int guard = 0;
    while (idx.size() > 3 && guard < n * n) {
        ++guard;
        bool clipped = false;
        const size_t m = idx.size();
        for (size_t i = 0; i < m; ++i) {
            const int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
            if (cross(p[a], p[b], p[c]) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t k = 0; k < m && empty; ++k) {
                const int q = idx[k];
                if (q != a && q != b && q != c && inTriangle(p[q], p[a], p[b], p[c])) empty = false;
            }
            if (!empty) continue;
            out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            // Erasing shifted the indices and made m stale, so the search starts again on the
            // shorter list.
            break;
        }
        if (!clipped) break;
    }
    for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
}

}  // namespace engine::sdl_detail
