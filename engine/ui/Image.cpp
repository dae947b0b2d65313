/*
 * Draws a sprite, or a plain rectangle without one, and reports its native size to layout. Simple,
 * sliced and completely filled images are drawn whole; a partial horizontal or vertical fill draws
 * the same whole image under a clip. A partial radial fill builds a fan of points in the element's
 * own space and maps each one to the screen. onAttached registers the image as a layout element
 * and the destructor takes it out again, so the registration ends with the object.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/ui/UiDraw.h"

namespace engine {
namespace {

Color desaturate(Color c) {
    // The weights add up to 1, so greys stay as they are, while pure green becomes 0.587 in each
    // channel.
    const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}

// Distance along unit direction `d` from `p` (inside `r`) to the edge of `r`.
float rayToRect(Vector2 p, Vector2 d, const Rect& r) {
    // The nearest edge ahead wins. Components close to zero are skipped to avoid dividing by them,
    // and a direction with neither gives 0.
    float t = 1e30f;
    if (d.x > 1e-7f) t = std::min(t, (r.xMax() - p.x) / d.x);
    if (d.x < -1e-7f) t = std::min(t, (r.xMin() - p.x) / d.x);
    if (d.y > 1e-7f) t = std::min(t, (r.yMax() - p.y) / d.y);
    if (d.y < -1e-7f) t = std::min(t, (r.yMin() - p.y) / d.y);
    return t < 1e29f ? std::max(0.f, t) : 0.f;
}

// Distance from the centre of `r` along `d` to the ellipse inscribed in it.
float rayToEllipse(Vector2 d, const Rect& r) {
    const float a = r.width / 2, b = r.height / 2;
    if (a <= 0 || b <= 0) return 0;
    // The point d * t lies on the ellipse when t * t * k = 1. With half axes 50 and 25, the
    // direction (1, 0) gives k = 1 / 2500 and a distance of 50.
    const float k = (d.x * d.x) / (a * a) + (d.y * d.y) / (b * b);
    return k > 0 ? 1 / std::sqrt(k) : 0;
}

}  // namespace

void Image::onAttached() {
    Graphic::onAttached();
    layout_detail::addElement(rectTransform(), this, this);
}

Image::~Image() { layout_detail::removeElement(rectTransform(), this); }

void Image::setSprite(std::string_view path) {
    if (path.empty()) sprite_ = Sprite();
    else sprite_ = Sprite::named(path);
}

// NaN becomes 0, so the comparisons in draw can rely on a number.
void Image::setFillAmount(float a) { fillAmount_ = std::isnan(a) ? 0.f : Mathf::clamp01(a); }

// draw uses the origin as an index into tables of four, so it must stay within 0..3.
void Image::setFillOrigin(int origin) { fillOrigin_ = std::clamp(origin, 0, 3); }

Vector2 Image::nativeSize() const {
    if (!sprite_) return {0, 0};
    const float ppu = sprite_.pixelsPerUnit() > 0 ? sprite_.pixelsPerUnit() : 100.f;
    // A sprite 200 pixels wide at 200 pixels per unit gives 100; a density of zero or less counts
    // as 100.
    return sprite_.rect().size() * (100.f / ppu);
}

void Image::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    // The size the element shows is its anchor box plus the size delta: make the shown size native.
    const Vector2 n = nativeSize();
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, n.x);
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, n.y);
}

void Image::draw(Painter& painter, const UiDrawContext& ctx) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    Color tint = drawColor();
    tint.a *= ctx.groupAlpha;
    if (tint.a <= 0 || r.width <= 0 || r.height <= 0) return;
    if (type_ == Type::Filled && fillAmount_ <= 0) return;

    ImageStyle style;
    style.tint = tint;
    style.greyscale = greyscale();
    style.sliced = type_ == Type::Sliced;
    // Captures style by reference and fills in rotation and slice scale from the box before
    // drawing.
    auto drawWhole = [&](const Rect& local) {
        const ui_detail::ScreenBox sb = ui_detail::toScreenBox(ctx.localToScreen, local);
        style.rotation = sb.rotation;
        style.sliceScale = sb.scale;
        if (sprite_) painter.drawImage(sprite_, sb.box, style);
        else painter.fillRect(sb.box, style.greyscale ? desaturate(tint) : tint, sb.rotation);
    };

    if (type_ != Type::Filled || fillAmount_ >= 1) {
        drawWhole(r);
        return;
    }
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        // y grows upward here, so a vertical fill that keeps r's y starts at the bottom.
        Rect part = r;
        if (fillMethod_ == FillMethod::Horizontal) {
            part.width = r.width * fillAmount_;
            if (fillOrigin_ == 1) part.x = r.xMax() - part.width;
        } else {
            part.height = r.height * fillAmount_;
            if (fillOrigin_ == 1) part.y = r.yMax() - part.height;
        }
        // The clip cuts the image; drawing into the smaller rectangle would squeeze it instead.
        // The clip must be popped before returning.
        painter.pushClip(ui_detail::screenBounds(ctx.localToScreen, part));
        drawWhole(r);
        painter.popClip();
        return;
    }

    // A pie: the sweep starts at an edge (or corner) and turns about the pivot point.
    Vector2 pivot = r.center();
    float start = 0, range = 360;
    if (fillMethod_ == FillMethod::Radial360) {
        static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        start = kStart[fillOrigin_];
    } else if (fillMethod_ == FillMethod::Radial180) {
        range = 180;
        static constexpr float kInto[4] = {90, 0, -90, 180};  // from the bottom, left, top, right edge
        const Vector2 edge[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                                 {r.xMax(), r.center().y}};
        pivot = edge[fillOrigin_];
        // kInto points from the edge into the rectangle, and the sweep begins a quarter turn to
        // one side. From the bottom, clockwise, it starts at 180 degrees, and a half fill ends at
        // 90, straight up.
        start = kInto[fillOrigin_] + (fillClockwise_ ? 90.f : -90.f);
    } else {
        range = 90;
        static constexpr float kInto[4] = {45, -45, -135, 135};  // bottom-left, top-left, top-right, bottom-right
        const Vector2 corner[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()},
                                   {r.xMax(), r.yMin()}};
        pivot = corner[fillOrigin_];
        // Starts along one side of the corner: bottom-left, clockwise, goes from 90 degrees, up
        // the left side, to 0, along the bottom.
        start = kInto[fillOrigin_] + (fillClockwise_ ? 45.f : -45.f);
    }
    // Angles grow anticlockwise, so a clockwise sweep is negative.
    const float sweep = range * fillAmount_ * (fillClockwise_ ? -1.f : 1.f);
    // A full-circle fill of a circular sprite follows the inscribed ellipse; the other pies reach
    // out to the rectangle's edge.
    const bool round = fillMethod_ == FillMethod::Radial360 && sprite_ && sprite_.data() &&
                       sprite_.data()->shape == SpriteShape::Circle;
    // A whole turn gets 64 steps and a quarter 16, with at least 2 for thin slices.
    const int steps = std::max(2, static_cast<int>(std::ceil(64 * std::fabs(sweep) / 360.f)));
    std::vector<Vector2> pts;
    pts.reserve(static_cast<size_t>(steps) + 2);
    pts.push_back(ctx.localToScreen.apply(pivot));
    // The inclusive end puts a point on both ends of the arc: steps + 1 points, plus the pivot,
    // fill the reserved space.
    for (int i = 0; i <= steps; ++i) {
        const float a = (start + sweep * static_cast<float>(i) / static_cast<float>(steps)) * Mathf::Deg2Rad;
        const Vector2 d{std::cos(a), std::sin(a)};
        const float len = round ? rayToEllipse(d, r) : rayToRect(pivot, d, r);
        pts.push_back(ctx.localToScreen.apply(pivot + d * len));
    }
    // The polygon gets a single colour, so the sprite's own colour is multiplied in first and
    // desaturation then covers both.
    Color c = sprite_ && sprite_.data() ? sprite_.data()->color * tint : tint;
    if (style.greyscale) c = desaturate(c);
    painter.fillPolygon(pts, c);
}

}  // namespace engine
