/*
 * Appends one command per call and reduces shapes to bounding rectangles. Corner radii, line
 * widths, pivots and text sizes are not kept. Commands pile up until the owner clears them.
 */
#include "engine/render/RecordingPainter.h"

#include <algorithm>

namespace engine {
namespace {

// Starts from the first point, not the origin, so (3, 1) and (1, 4) give x 1, y 1, width 2, height
// 3. No points give a default rectangle.
Rect boundsOf(std::span<const Vector2> pts) {
    if (pts.empty()) return {};
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const Vector2& p : pts) {
        x0 = std::min(x0, p.x); y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x); y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

using K = DrawCommand::Kind;

void RecordingPainter::fillRect(const Rect& r, Color c, float rotation, std::optional<Vector2>) {
    commands.push_back({K::Rect, r, c, {}, rotation});
}
void RecordingPainter::fillRoundedRect(const Rect& r, float, Color c, float rotation, std::optional<Vector2>) {
    commands.push_back({K::RoundedRect, r, c, {}, rotation});
}
void RecordingPainter::fillCircle(Vector2 o, float radius, Color c) {
    commands.push_back({K::Circle, {o.x - radius, o.y - radius, radius * 2, radius * 2}, c, {}, 0});
}
void RecordingPainter::fillPolygon(std::span<const Vector2> pts, Color c) {
    commands.push_back({K::Polygon, boundsOf(pts), c, {}, 0});
}
// The width is left out of the bounds, so a horizontal line has height 0.
void RecordingPainter::drawLine(Vector2 a, Vector2 b, float, Color c) {
    const Vector2 pts[2] = {a, b};
    commands.push_back({K::Line, boundsOf(pts), c, {}, 0});
}
void RecordingPainter::drawText(std::string_view utf8, const Rect& box, const TextStyle& style) {
    commands.push_back({K::Text, box, style.color, std::string(utf8), 0});
}
void RecordingPainter::drawImage(const Sprite& sprite, const Rect& r, const ImageStyle& style) {
    // An empty sprite leaves no command, as it would draw nothing.
    if (!sprite) return;
    commands.push_back({K::Image, r, style.tint, sprite.name(), style.rotation, style.flipX, style.flipY});
}
// Kept as passed, not intersected with the enclosing clip; later commands keep their full
// rectangles.
void RecordingPainter::pushClip(const Rect& r) { commands.push_back({K::PushClip, r, {}, {}, 0}); }
void RecordingPainter::popClip() { commands.push_back({K::PopClip, {}, {}, {}, 0}); }

}  // namespace engine
