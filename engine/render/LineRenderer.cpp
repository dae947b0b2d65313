/*
 * Drawing projects the points to screen pixels, sums the length along them, paints the segments
 * and then lays brighter marks on top. Both passes sample width and colour by the fraction of the
 * total length, so each piece has one width and one colour.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace engine {

void LineRenderer::setPosition(int i, Vector3 p) {
    if (i >= 0 && i < positionCount()) points_[static_cast<size_t>(i)] = p;
}

Vector3 LineRenderer::getPosition(int i) const {
    return i >= 0 && i < positionCount() ? points_[static_cast<size_t>(i)] : Vector3{};
}

void LineRenderer::draw(Painter& painter, const Camera& cam) const {
    if (points_.size() < 2) return;
    std::vector<Vector2> pts;
    pts.reserve(points_.size() + 1);
    const Affine2D m = transform()->localToWorld();
    for (const Vector3& p : points_) {
        const Vector2 w = worldSpace_ ? Vector2(p) : m.apply(p);
        const Vector3 s = cam.worldToScreenPoint({w.x, w.y, 0});
        pts.push_back({s.x, s.y});
    }
    // Repeating the first point makes the closing segment count in the length and carry marks too.
    if (loop_) pts.push_back(pts.front());
    std::vector<float> along(pts.size(), 0.f);
    for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vector2::distance(pts[i - 1], pts[i]);
    const float total = along.back();
    // Besides skipping specks, this keeps the divisions by `total` below away from zero.
    if (total < 0.5f) return;
    const float ppu = cam.pixelsPerUnit();
    auto widthAt = [&](float t) { return Mathf::lerpUnclamped(startWidth_, endWidth_, t) * widthMul_ * ppu; };
    auto colorAt = [&](float t) { return Color::lerp(startColor_, endColor_, t) * activeMaterial().color; };

    for (size_t i = 1; i < pts.size(); ++i) {
        // The fraction at the segment's middle: segments of 30 and 10 px give 0.375 and 0.875.
        const float t = (along[i - 1] + along[i]) / (2 * total);
        painter.drawLine(pts[i - 1], pts[i], widthAt(t), colorAt(t));
    }
    // Texture marks: the texture spans the whole line `scale.x` times; each mark covers the first
    // 35 % of one repeat and slides with the offset.
    const Material& mat = activeMaterial();
    const float repeats = std::clamp(std::fabs(mat.mainTextureScale.x), 1.f, 200.f);
    // Subtracting the floor keeps the offset in 0 to 1 for negative scrolling too: -0.25 becomes
    // 0.75.
    const float offset = mat.mainTextureOffset.x - std::floor(mat.mainTextureOffset.x);
    for (int k = -1; k <= static_cast<int>(repeats); ++k) {
        const float s0 = (static_cast<float>(k) - offset) / repeats;
        // Marks are cut at the line's ends. With 2 repeats and offset 0.2, mark 0 covers 0 to
        // 0.075 and mark 2 covers 0.9 to 1.
        const float a = std::max(0.f, s0), b = std::min(1.f, s0 + 0.35f / repeats);
        if (b <= a) continue;
        auto pointAt = [&](float t) {
            const float d = t * total;
            size_t i = 1;
            while (i + 1 < pts.size() && along[i] < d) ++i;
            const float segLen = along[i] - along[i - 1];
            // Coinciding points make a segment of zero length, which must not be divided by.
            const float u = segLen > 0 ? (d - along[i - 1]) / segLen : 0.f;
            return Vector2::lerp(pts[i - 1], pts[i], u);
        };
        const float mid = (a + b) / 2;
        // Only the colour moves towards white; the line's own alpha is put back, so marks fade
        // with it.
        const Color c = Color::lerp(colorAt(mid), Color::white(), 0.55f).withAlpha(colorAt(mid).a);
        painter.drawLine(pointAt(a), pointAt(b), widthAt(mid) * 0.5f, c);
    }
}

}  // namespace engine
