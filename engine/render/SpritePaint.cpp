/*
 * Turns a sprite's data into calls on a Painter, for sprites that have no image. paintSprite picks
 * one of three bodies (the missing-sprite box, a stack of layers, or a single shape with a rim)
 * and then puts the glyph and the label on top. Colours from the sprite data pass through one tone
 * function, so tint and greyscale reach each part alike. Layers are placed by a LayerMap from
 * sprite pixels to the screen, while single shapes are laid straight onto the target rectangle.
 * Text is measured through TextMetrics before it is drawn, and fitLabel may split, shorten or drop
 * a label. Screen y grows upwards throughout.
 */
#include "engine/render/SpritePaint.h"

#include <cctype>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/TextMetrics.h"

namespace engine {

// The weights add up to 1, so white stays white and black stays black; alpha is kept.
Color greyscale(Color c) {
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
}

// Takes the cosine and sine rather than the angle, so that callers turning many points work them
// out once. With cosA 0 and sinA 1 the point (1, 0) about the origin goes to (0, 1), a quarter
// turn counter-clockwise.
Vector2 rotateAbout(Vector2 p, Vector2 pivot, float cosA, float sinA) {
    const Vector2 d = p - pivot;
    return {pivot.x + d.x * cosA - d.y * sinA, pivot.y + d.x * sinA + d.y * cosA};
}

// Corners 0 and 2, and 1 and 3, are opposite each other; paintSprite relies on this order for its
// cross.
void rotatedCorners(const Rect& r, float rotation, Vector2 pivot, Vector2 out[4]) {
    out[0] = {r.xMin(), r.yMin()};
    out[1] = {r.xMax(), r.yMin()};
    out[2] = {r.xMax(), r.yMax()};
    out[3] = {r.xMin(), r.yMax()};
    if (rotation == 0) return;
    const float a = rotation * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < 4; ++i) out[i] = rotateAbout(out[i], pivot, c, s);
}

namespace {

Color darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The step is capped at half of each side, so a small rectangle shrinks to its centre instead of
// getting a negative size: width 10 with d = 8 gives width 0.
Rect inset(const Rect& r, float d) {
    const float dx = std::min(d, r.width / 2), dy = std::min(d, r.height / 2);
    return {r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy};
}

// An ellipse inscribed in `r`, as a polygon turned about `pivot`.
std::vector<Vector2> ellipse(const Rect& r, float rotation, Vector2 pivot) {
    const Vector2 c = r.center();
    const float rx = r.width / 2, ry = r.height / 2;
    // The number of corners follows the larger radius: 50 pixels gives 30, and the limit of 72 is
    // reached at 120 pixels.
    const int n = std::clamp(static_cast<int>(std::max(rx, ry) * 0.6f), 12, 72);
    const float a = rotation * Mathf::Deg2Rad, ca = std::cos(a), sa = std::sin(a);
    std::vector<Vector2> pts;
    pts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float t = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        pts.push_back(rotateAbout({c.x + rx * std::cos(t), c.y + ry * std::sin(t)}, pivot, ca, sa));
    }
    return pts;
}

// Draws one flat silhouette of a sprite without layers. paintSprite calls it twice for a rimmed
// sprite, with a smaller rectangle the second time, so everything here must depend on `r` alone
// for its place.
void shape(Painter& p, const SpriteData& d, const Rect& r, float radius, Color col, const ImageStyle& st, Vector2 pivot) {
    switch (d.shape) {
        case SpriteShape::Rectangle:
            p.fillRect(r, col, st.rotation, pivot);
            break;
        case SpriteShape::RoundedRectangle:
            p.fillRoundedRect(r, radius, col, st.rotation, pivot);
            break;
        case SpriteShape::Circle: {
            // A turned circle looks the same, so only its centre has to move about the pivot. With
            // unequal sides the turn shows, and a polygon is needed.
            if (r.width == r.height) p.fillCircle(rotateAbout(r.center(), pivot, std::cos(st.rotation * Mathf::Deg2Rad),
                                                              std::sin(st.rotation * Mathf::Deg2Rad)),
                                                  r.width / 2, col);
            else {
                const auto pts = ellipse(r, st.rotation, pivot);
                p.fillPolygon(pts, col);
            }
            break;
        }
        case SpriteShape::Polygon: {
            const float a = st.rotation * Mathf::Deg2Rad, ca = std::cos(a), sa = std::sin(a);
            std::vector<Vector2> pts;
            pts.reserve(d.points.size());
            for (Vector2 q : d.points) {
                // Mirror within 0..1 before stretching and turning, so a flip acts along the
                // sprite's own axes: x = 0.2 becomes 0.8.
                const float u = st.flipX ? 1 - q.x : q.x, v = st.flipY ? 1 - q.y : q.y;
                pts.push_back(rotateAbout({r.x + u * r.width, r.y + v * r.height}, pivot, ca, sa));
            }
            p.fillPolygon(pts, col);
            break;
        }
        // An icon has no body; paintSprite draws its glyph afterwards.
        case SpriteShape::Icon:
            break;
    }
}

// The shadow goes first so that the text covers it. Its alpha follows the text's, so faded text
// does not keep a strong shadow.
void shadowedText(Painter& p, std::string_view text, const Rect& box, TextStyle st) {
    TextStyle shadow = st;
    shadow.color = Color(0, 0, 0, 0.45f * st.color.a);
    // At 50 pixels the shadow falls 3 pixels down and 1.5 to the right.
    const float off = std::max(1.f, st.pixelSize * 0.06f);
    p.drawText(text, {box.x + off * 0.5f, box.y - off, box.width, box.height}, shadow);
    p.drawText(text, box, st);
}

// The largest size at which every line fits in the box (side by side widths, stacked heights), up
// to `maxSize`. Bold text, as labels and glyphs are drawn.
float fittedSize(std::span<const std::string_view> lines, const Rect& box, float maxSize) {
    const TextMetrics& m = TextMetrics::current();
    float size = std::max(1.f, maxSize);
    for (std::string_view line : lines) {
        const float w = m.lineWidth(line, size, true);
        if (w > box.width && w > 0) size *= box.width / w;
    }
    // Measured at the size the widths have left, so the height can only reduce it further.
    const float h = m.line(size, true).height * static_cast<float>(lines.size());
    if (h > box.height && h > 0) size *= box.height / h;
    return size;
}

// For a single line, with a floor of 6 pixels: in a tiny box the text may stick out rather than
// vanish.
float fittedSize(std::string_view text, const Rect& box, float maxSize) {
    const std::string_view line[] = {text};
    return std::max(fittedSize(line, box, maxSize), 6.f);
}

// Where a label may break onto a second line: at a space (dropped) or where a lower-case letter
// meets a capital, as in the CamelCase names icon families take their labels from.
std::vector<size_t> breakPoints(std::string_view text) {
    // Each entry is the index where the second line would start: "HeroSword" gives 4, and "Gold
    // Bar" gives 4 too, the space itself, which fitLabel then removes.
    std::vector<size_t> at;
    for (size_t i = 1; i < text.size(); ++i) {
        const char a = text[i - 1], b = text[i];
        // The casts matter: bytes of UTF-8 text can be negative as char, which these functions do
        // not accept.
        if (b == ' ' || (std::islower(static_cast<unsigned char>(a)) && std::isupper(static_cast<unsigned char>(b))))
            at.push_back(i);
    }
    return at;
}

// Where a point of the sprite's own pixels lands on the screen: stretched onto `r`, mirrored by
// the flips, turned about the pivot.
struct LayerMap {
    Rect r;
    Vector2 natural, pivot;
    float sx = 1, sy = 1, ca = 1, sa = 0, rotation = 0;
    bool flipX = false, flipY = false;

    // Both sides of `nat` must be non-zero, since the scales divide by them.
    LayerMap(const Rect& rect, Vector2 nat, const ImageStyle& st, Vector2 piv)
        : r(rect), natural(nat), pivot(piv), sx(rect.width / nat.x), sy(rect.height / nat.y),
          rotation(st.rotation), flipX(st.flipX), flipY(st.flipY) {
        const float a = st.rotation * Mathf::Deg2Rad;
        ca = std::cos(a), sa = std::sin(a);
    }
    Vector2 operator()(Vector2 p) const {
        // Flip first in sprite pixels, then stretch, then turn. For a sprite 100 wide drawn at x =
        // 10 with width 200, p.x = 20 lands at 50, or at 170 when flipped, before the turn.
        const float u = flipX ? natural.x - p.x : p.x, v = flipY ? natural.y - p.y : p.y;
        return rotateAbout({r.x + u * sx, r.y + v * sy}, pivot, ca, sa);
    }
    // A layer's own rotation as seen on the screen (a mirror turns it the other way).
    float turn(float layerRotation) const { return (flipX != flipY ? -layerRotation : layerRotation) + rotation; }
};

// A polygon grown outwards by `w` (mitred corners, held to a few widths at sharp ones), for outlines.
std::vector<Vector2> grown(const std::vector<Vector2>& pts, float w) {
    const size_t n = pts.size();
    // Twice the signed area. Its sign gives the winding, so points listed in either direction grow
    // outwards.
    float area = 0;
    for (size_t i = 0; i < n; ++i) area += pts[i].x * pts[(i + 1) % n].y - pts[(i + 1) % n].x * pts[i].y;
    const float side = area >= 0 ? 1.f : -1.f;  // outward normals point right of a counter-clockwise edge
    auto normal = [&](Vector2 a, Vector2 b) {
        Vector2 d = b - a;
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Two equal neighbouring points make an edge without direction; a zero normal avoids
        // dividing by zero.
        if (len <= 1e-6f) return Vector2{0, 0};
        return Vector2{d.y / len * side, -d.x / len * side};
    };
    std::vector<Vector2> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector2 prev = pts[(i + n - 1) % n], here = pts[i], next = pts[(i + 1) % n];
        const Vector2 n1 = normal(prev, here), n2 = normal(here, next);
        Vector2 m = n1 + n2;
        const float len = std::sqrt(m.x * m.x + m.y * m.y);
        // The two normals cancel where the outline folds straight back, leaving no direction
        // between them, so the corner moves along the first edge's normal.
        if (len <= 1e-6f) {
            out.push_back(here + n1 * w);
            continue;
        }
        m = m * (1 / len);
        // The corner must move further than `w` for both edges to end up `w` away: at a right
        // angle the cosine is 0.707 and the step 1.41 w. The floor of 0.35 holds spikes to about
        // 2.86 w.
        const float cosHalf = std::max(0.35f, m.x * n1.x + m.y * n1.y);
        out.push_back(here + m * (w / cosHalf));
    }
    return out;
}

// Turns about its own centre, unlike ellipse above, because the caller has already carried the
// centre through the map.
std::vector<Vector2> ellipsePoints(Vector2 c, Vector2 radii, float rotation, int n) {
    std::vector<Vector2> pts;
    pts.reserve(static_cast<size_t>(n));
    const float a = rotation * Mathf::Deg2Rad, ca = std::cos(a), sa = std::sin(a);
    for (int i = 0; i < n; ++i) {
        const float t = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        const Vector2 d{radii.x * std::cos(t), radii.y * std::sin(t)};
        pts.push_back({c.x + d.x * ca - d.y * sa, c.y + d.x * sa + d.y * ca});
    }
    return pts;
}

// One layer grown by `grow` sprite pixels (0 for the layer itself), in colour `c`.
void paintLayer(Painter& p, const SpriteLayer& layer, const LayerMap& map, float grow, Color c) {
    switch (layer.kind) {
        case SpriteLayer::Kind::Box: {
            const Vector2 centre = map(layer.centre);
            // Growth is added before scaling, so an outline thickens with the sprite: half width
            // 20 with grow 2 at scale 3 gives 66 pixels.
            const float w = (layer.half.x + grow) * map.sx, h = (layer.half.y + grow) * map.sy;
            const Rect box{centre.x - w, centre.y - h, 2 * w, 2 * h};
            const float turn = map.turn(layer.rotation);
            // A rounded corner grows with its outline to keep the rim even, while a square one
            // stays square. The smaller scale is used because one radius cannot follow an uneven
            // stretch.
            const float corner = (layer.corner > 0 ? layer.corner + grow : 0) * std::min(map.sx, map.sy);
            if (corner > 0.5f) p.fillRoundedRect(box, corner, c, turn, centre);
            else p.fillRect(box, c, turn, centre);
            break;
        }
        case SpriteLayer::Kind::Ellipse: {
            const Vector2 centre = map(layer.centre);
            const float rx = (layer.half.x + grow) * map.sx, ry = (layer.half.y + grow) * map.sy;
            // Within one percent the ellipse passes for a circle, whose rotation does not show.
            if (std::fabs(rx - ry) <= 0.01f * std::max(rx, ry)) {
                p.fillCircle(centre, rx, c);
            } else {
                const int n = std::clamp(static_cast<int>(std::max(rx, ry) * 0.6f), 12, 72);
                const auto pts = ellipsePoints(centre, {rx, ry}, map.turn(layer.rotation), n);
                p.fillPolygon(pts, c);
            }
            break;
        }
        case SpriteLayer::Kind::Polygon: {
            // Works on a copy, grown in sprite pixels before mapping, so that the outline is
            // stretched, flipped and turned together with the shape.
            std::vector<Vector2> pts = grow > 0 ? grown(layer.points, grow) : layer.points;
            for (Vector2& q : pts) q = map(q);
            p.fillPolygon(pts, c);
            break;
        }
    }
}

void paintLayers(Painter& p, const SpriteData& d, const Rect& r, const ImageStyle& st, Vector2 pivot,
                 const std::function<Color(Color)>& tone) {
    const LayerMap map(r, d.size, st, pivot);
    // Outlines thinner than a pixel only blur a small drawing.
    const bool outlines = std::min(r.width, r.height) >= 16;
    // Each outline is a larger silhouette painted just before its own layer, which leaves only the
    // rim showing. It also lies over the layers painted earlier, so the order of the list decides
    // what covers what.
    for (const SpriteLayer& layer : d.layers) {
        if (outlines && layer.outline.a > 0 && layer.outlineWidth > 0)
            paintLayer(p, layer, map, layer.outlineWidth, tone(layer.outline));
        paintLayer(p, layer, map, 0, tone(layer.color));
    }
}

}  // namespace

// A frame of 540 x 1920 has scale 0.5 and gives 10 pixels; an empty frame falls back to the
// reference size.
float minimumLabelSize(Vector2 frame) {
    // Scaled as the canvases scale the 1080 x 1920 reference screen, so phones and tablets agree.
    const float scale = std::min(frame.x / 1080.f, frame.y / 1920.f);
    return kMinimumLabelReferenceSize * (scale > 0 ? scale : 1.f);
}

std::optional<LabelFit> fitLabel(std::string_view text, const Rect& box, float maxSize, float minSize) {
    if (text.empty() || box.width <= 0 || box.height <= 0) return std::nullopt;
    // Lets the text reach `minSize` even when the caller's `maxSize` is lower, as happens with low
    // boxes.
    const float top = std::max(maxSize, minSize);
    // One line, as large as fits.
    const std::string_view whole[] = {text};
    if (const float s = fittedSize(whole, box, top); s >= minSize) return LabelFit{std::string(text), s};
    // Two lines, split where the wider half is narrowest.
    float best = 0;
    std::string twoLines;
    for (const size_t at : breakPoints(text)) {
        const std::string_view head = text.substr(0, at);
        std::string_view tail = text.substr(at);
        if (!tail.empty() && tail.front() == ' ') tail.remove_prefix(1);
        // A trailing space would leave the second line empty.
        if (tail.empty()) continue;
        const std::string_view halves[] = {head, tail};
        // The size is set by the wider half and the height of both lines. On a tie the earlier
        // break is kept.
        if (const float s = fittedSize(halves, box, top); s > best) {
            best = s;
            twoLines = std::string(head) + "\n" + std::string(tail);
        }
    }
    if (best >= minSize) return LabelFit{twoLines, best};
    // One line at the smallest readable size, cut short; nothing when not even two characters and
    // the ellipsis fit.
    const TextMetrics& m = TextMetrics::current();
    // Cutting characters off helps only with the width, so a box too low for one line ends the
    // search.
    if (m.line(minSize, true).height > box.height) return std::nullopt;
    static constexpr std::string_view kEllipsis = "\u2026";
    std::string head(text);
    while (!head.empty()) {
        // The full text has already failed, so one character goes before each try. UTF-8
        // continuation bytes are stepped over to the character's first byte, so none is cut in
        // half. "Sword" is tried as "Swor", "Swo" and "Sw", each with the ellipsis.
        size_t cut = head.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(head[cut]) & 0xC0) == 0x80) --cut;
        head.resize(cut);
        while (!head.empty() && head.back() == ' ') head.pop_back();
        if (utf8Length(head) < 2) break;
        const std::string shown = head + std::string(kEllipsis);
        if (m.lineWidth(shown, minSize, true) <= box.width) return LabelFit{shown, minSize};
    }
    return std::nullopt;
}

// The order is body, glyph, label, each over the one before. A sprite without data or an empty
// rectangle draws nothing.
void paintSprite(Painter& p, const Sprite& sprite, const Rect& r, const ImageStyle& st) {
    const SpriteData* d = sprite.data();
    if (!d || r.width <= 0 || r.height <= 0) return;
    // Tint comes before greyscale, so a coloured tint changes only the brightness of a grey
    // sprite.
    auto tone = [&](Color c) {
        c = c * st.tint;
        return st.greyscale ? greyscale(c) : c;
    };
    const Vector2 pivot = st.pivot.value_or(r.center());
    const Vector2 natural = d->size;
    // A sliced sprite keeps its corner size whatever the rectangle. Otherwise the lesser stretch
    // counts: 320 x 110 drawn at 640 x 110 has scale 1, so a radius of 28 stays 28.
    const float scale = st.sliced ? st.sliceScale : std::min(r.width / natural.x, r.height / natural.y);
    const float radius = d->radius * scale;
    const Color fill = tone(d->color);

    if (d->missing) {
        const Color edge = tone(d->outline);
        // The border is the full box in the edge colour with a smaller box over it; at 100 x 100
        // it is 6 pixels wide and the cross lines are 3.
        p.fillRect(r, edge, st.rotation, pivot);
        p.fillRect(inset(r, std::max(1.f, std::min(r.width, r.height) * 0.06f)), fill, st.rotation, pivot);
        Vector2 c[4];
        rotatedCorners(r, st.rotation, pivot, c);
        const float w = std::max(1.f, std::min(r.width, r.height) * 0.03f);
        p.drawLine(c[0], c[2], w, edge);
        p.drawLine(c[1], c[3], w, edge);
    } else if (!d->layers.empty()) {
        paintLayers(p, *d, r, st, pivot, tone);
    } else if (d->shape != SpriteShape::Icon) {
        // A darker rim gives shapes an edge against backgrounds of the same colour family.
        const float rim = std::min(r.width, r.height) >= 16 ? std::max(1.f, std::min(natural.x, natural.y) * 0.04f * scale) : 0.f;
        // The rim is four percent of the shorter natural side, scaled, and at least a pixel: 4.4
        // pixels for a 320 x 110 sprite at scale 1. Taking the same amount off the radius keeps
        // the inner corners in line with the outer ones.
        if (rim > 0) {
            const Color edge = d->outline.a > 0 ? tone(d->outline) : darker(fill, 0.72f);
            shape(p, *d, r, radius, edge, st, pivot);
            shape(p, *d, inset(r, rim), std::max(0.f, radius - rim), fill, st, pivot);
            // A light band across the top: reads as a surface rather than a flat box. Only on
            // upright things the size of a button (on a big panel it would read as a header).
            const bool boxy = d->shape == SpriteShape::Rectangle || d->shape == SpriteShape::RoundedRectangle;
            if (boxy && st.rotation == 0 && natural.y <= 200) {
                const Rect in = inset(r, rim);
                // The clip keeps the top 45 percent, and the whole inner shape is drawn again
                // inside it so that the band follows the rounded corners. The clip must be popped
                // before the glyph and label are drawn.
                p.pushClip({in.x, in.y + in.height * 0.55f, in.width, in.height * 0.45f});
                const Color hi{1, 1, 1, 0.10f * fill.a};
                if (d->shape == SpriteShape::Rectangle) p.fillRect(in, hi);
                else p.fillRoundedRect(in, std::max(0.f, radius - rim), hi);
                p.popClip();
            }
        } else {
            shape(p, *d, r, radius, fill, st, pivot);
        }
    }

    if (!d->glyph.empty()) {
        TextStyle ts;
        ts.color = fill;
        ts.bold = true;
        ts.alignH = TextAlignH::Center;
        ts.alignV = TextAlignV::Middle;
        ts.pixelSize = fittedSize(d->glyph, r, std::min(r.width, r.height) * 0.8f);
        // An icon's glyph is the picture itself and takes the sprite's colour; on a shape that
        // colour would vanish into the fill, so the label colour is used.
        if (d->shape == SpriteShape::Icon) shadowedText(p, d->glyph, r, ts);
        else {
            ts.color = tone(d->labelColor);
            shadowedText(p, d->glyph, r, ts);
        }
    }
    if (st.showLabel && !d->label.empty() && r.height >= 8) {
        TextStyle ts;
        ts.color = tone(d->labelColor);
        ts.bold = true;
        ts.alignH = TextAlignH::Center;
        // With a glyph present the label moves to the bottom and gets a lower size limit: in a
        // rectangle 110 high, 26.4 pixels instead of 46.2.
        ts.alignV = d->glyph.empty() ? TextAlignV::Middle : TextAlignV::Bottom;
        const Rect box = inset(r, std::min(r.width, r.height) * 0.08f);
        const float maxSize = d->glyph.empty() ? std::min(r.height * 0.42f, 72.f) : std::min(r.height * 0.24f, 40.f);
        // The smallest size comes from the whole painter's size, not the sprite's, so labels share
        // one limit across a frame. When nothing fits, the label is left out.
        if (const std::optional<LabelFit> fit = fitLabel(d->label, box, maxSize, minimumLabelSize(p.size()))) {
            ts.pixelSize = fit->pixelSize;
            shadowedText(p, fit->text, box, ts);
        }
    }
}

}  // namespace engine
