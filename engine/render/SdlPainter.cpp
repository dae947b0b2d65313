/*
 * Draws shapes, sprites and text through an SDL renderer. Callers use y-up pixel coordinates, and
 * sdlY flips them just before they reach SDL, whose y runs down. Shapes other than upright
 * rectangles become points and triangle indices that geometry() sends in one call. begin() has to
 * open a frame first: it sets the height used for the flip, drops old clips and advances the frame
 * count that ages cached text. The scratch vectors are reused from one shape to the next, so
 * nothing may rely on their old contents.
 */
#include "engine/render/SdlPainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/SpritePaint.h"
#include "engine/render/Triangulate.h"

namespace engine::sdl_detail {
namespace {

// The quarter circle of corner k (0 bottom-right, then counter-clockwise), appended to `out`.
void cornerArc(Vector2 centre, float rad, int k, int seg, std::vector<Vector2>& out) {
    // Corner 0 sweeps from -90 to 0 degrees, corner 1 from 0 to 90 and so on, which has to match
    // the order of the centres in fillRoundedRect.
    const float start = -90.f + 90.f * static_cast<float>(k);
    // Both ends are included, so `seg` pieces give seg + 1 points.
    for (int i = 0; i <= seg; ++i) {
        const float a = (start + 90.f * static_cast<float>(i) / static_cast<float>(seg)) * Mathf::Deg2Rad;
        out.push_back({centre.x + rad * std::cos(a), centre.y + rad * std::sin(a)});
    }
}

}  // namespace

SDL_Color toSdl(Color c) {
    // Clamped first, because a value outside 0..1 would not fit a byte. 0.5 becomes 127.5 and
    // rounds to 128.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Mathf::clamp01(v) * 255.f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void SdlPainter::begin(Vector2 size) {
    size_ = size;
    clips_.clear();
    SDL_RenderSetClipRect(r_, nullptr);
    ++frame_;
    // The sweep runs on every 120th frame and drops entries more than 120 frames old, so an unused
    // text goes between 121 and 240 frames after its last draw.
    if (frame_ % 120 == 0) evictText();
}

void SdlPainter::fillRect(const Rect& rect, Color c, float rotation, std::optional<Vector2> pivot) {
    if (c.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    if (rotation == 0) {
        // Upright: SDL's own rectangle fill, much cheaper than triangles in software.
        const SDL_Color col = toSdl(c);
        SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
        // SDL wants the top-left corner, which is yMax here: in a frame 600 pixels high, a rect
        // with y 10 and height 20 starts at SDL y 570.
        const SDL_FRect f{rect.x, sdlY(rect.yMax()), rect.width, rect.height};
        SDL_RenderFillRectF(r_, &f);
        return;
    }
    Vector2 q[4];
    rotatedCorners(rect, rotation, pivot.value_or(rect.center()), q);
    // Two triangles sharing the 0-2 diagonal. They cover the rectangle only if the corners come in
    // order around it.
    const int tri[6] = {0, 1, 2, 0, 2, 3};
    geometry(q, 4, tri, 6, c);
}

void SdlPainter::fillRoundedRect(const Rect& rect, float radius, Color c, float rotation, std::optional<Vector2> pivot) {
    if (c.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    // Arcs larger than half the shorter side would overlap, so a radius of 30 on a 100 by 40
    // rectangle becomes 20.
    const float rad = std::min({radius, rect.width / 2, rect.height / 2});
    if (rad < 0.5f) return fillRect(rect, c, rotation, pivot);
    // Bigger corners get more pieces: radius 30 gives 10 per quarter, radius 6 is raised to 3, and
    // 48 or more stays at 16.
    const int seg = std::clamp(static_cast<int>(rad / 3), 3, 16);
    // Corner centres, counter-clockwise from the bottom-right.
    const Vector2 centres[4] = {{rect.xMax() - rad, rect.yMin() + rad}, {rect.xMax() - rad, rect.yMax() - rad},
                                {rect.xMin() + rad, rect.yMax() - rad}, {rect.xMin() + rad, rect.yMin() + rad}};
    if (rotation == 0 && c.a >= 1) {
        // Upright and opaque: a cross of rectangles and four corner fans. The rectangles reach a
        // pixel into the fans: SDL fills rectangles and triangles by different rules, and opaque
        // overlap is invisible where a crack would not be.
        const float o = std::min(1.f, rad);
        // For a 100 by 40 rectangle at the origin with radius 10, `o` is 1: this column spans x 9
        // to 91 at full height, and the side bars span x 0 to 10 and 90 to 100 over y 9 to 31.
        fillRect({rect.x + rad - o, rect.y, rect.width - 2 * (rad - o), rect.height}, c, 0, {});
        fillRect({rect.x, rect.y + rad - o, rad, rect.height - 2 * (rad - o)}, c, 0, {});
        fillRect({rect.xMax() - rad, rect.y + rad - o, rad, rect.height - 2 * (rad - o)}, c, 0, {});
        for (int k = 0; k < 4; ++k) {
            pts_.clear();
            pts_.push_back(centres[k]);
            cornerArc(centres[k], rad, k, seg, pts_);
            fan(pts_, c);
        }
        return;
    }
    // Translucent or rotated: the four arcs join into one convex outline drawn as a single fan,
    // since overlapping pieces would blend twice and show.
    pts_.clear();
    for (int k = 0; k < 4; ++k) cornerArc(centres[k], rad, k, seg, pts_);
    if (rotation != 0) {
        const Vector2 pv = pivot.value_or(rect.center());
        const float a = rotation * Mathf::Deg2Rad, ca = std::cos(a), sa = std::sin(a);
        for (auto& p : pts_) p = rotateAbout(p, pv, ca, sa);
    }
    fan(pts_, c);
}

void SdlPainter::fillCircle(Vector2 o, float radius, Color c) {
    if (c.a <= 0 || radius <= 0) return;
    // Radius 25 gives 17 sides. Small circles keep at least 10 and large ones stop at 96.
    const int n = std::clamp(static_cast<int>(radius * 0.7f), 10, 96);
    pts_.clear();
    for (int i = 0; i < n; ++i) {
        const float t = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        pts_.push_back({o.x + radius * std::cos(t), o.y + radius * std::sin(t)});
    }
    fan(pts_, c);
}

void SdlPainter::fillPolygon(std::span<const Vector2> points, Color c) {
    if (c.a <= 0 || points.size() < 3) return;
    // The indices refer to positions in `points`, so the same points go to geometry() unchanged.
    triangulate(points, idx_);
    geometry(points.data(), static_cast<int>(points.size()), idx_.data(), static_cast<int>(idx_.size()), c);
}

void SdlPainter::drawLine(Vector2 a, Vector2 b, float width, Color c) {
    if (c.a <= 0) return;
    const Vector2 d = b - a;
    const float len = d.magnitude();
    // Too short to have a direction; dividing by the length below would blow up.
    if (len < 1e-4f) return;
    // The perpendicular, half the width long. From (0, 0) to (10, 0) with width 4 it is (0, 2), so
    // the quad spans y -2 to 2. Widths under 1 are drawn as 1.
    const Vector2 nrm = Vector2{-d.y, d.x} / len * (std::max(width, 1.f) / 2);
    const Vector2 q[4] = {a - nrm, b - nrm, b + nrm, a + nrm};
    const int tri[6] = {0, 1, 2, 0, 2, 3};
    geometry(q, 4, tri, 6, c);
}

void SdlPainter::drawText(std::string_view text, const Rect& box, const TextStyle& st) {
    if (text.empty() || st.color.a <= 0 || st.pixelSize <= 0 || !std::isfinite(st.pixelSize)) return;
    const LineMetrics lm = metrics_.line(st.pixelSize, st.bold);
    int lines = 1;
    for (char ch : text) lines += ch == '\n';
    const float total = lm.height * static_cast<float>(lines);
    float top = box.yMax();
    // The block's top edge is found first and the lines hang down from it: three lines of height
    // 20 centred on y 100 start at 130.
    if (st.alignV == TextAlignV::Middle) top = box.center().y + total / 2;
    else if (st.alignV == TextAlignV::Bottom) top = box.yMin() + total;
    size_t start = 0;
    for (int i = 0; i < lines; ++i) {
        const size_t nl = text.find('\n', start);
        const std::string_view one = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        start = nl == std::string_view::npos ? text.size() : nl + 1;
        // An empty line draws nothing but still takes its height, because lineTop is worked out
        // from the line number.
        if (one.empty()) continue;
        const float w = metrics_.lineWidth(one, st.pixelSize, st.bold);
        float x = box.xMin();
        if (st.alignH == TextAlignH::Center) x = box.center().x - w / 2;
        else if (st.alignH == TextAlignH::Right) x = box.xMax() - w;
        const float lineTop = top - lm.height * static_cast<float>(i);
        textLine(one, x, lineTop, w, lm, st);
    }
}

void SdlPainter::drawImage(const Sprite& sprite, const Rect& rect, const ImageStyle& style) {
    paintSprite(*this, sprite, rect, style);
}

// Each new clip is cut to the one below it on the stack, so a nested clip can only narrow the
// visible area. Every push needs its own popClip.
void SdlPainter::pushClip(const Rect& rect) {
    SDL_Rect c = toSdlRect(rect);
    if (!clips_.empty()) {
        SDL_Rect both;
        if (!SDL_IntersectRect(&clips_.back(), &c, &both)) both = {0, 0, 0, 0};
        c = both;
    }
    clips_.push_back(c);
    applyClip();
}

void SdlPainter::popClip() {
    if (clips_.empty()) return;  // unbalanced: ignore rather than corrupt the stack
    clips_.pop_back();
    applyClip();
}

SDL_Rect SdlPainter::toSdlRect(const Rect& r) const {
    const int x0 = static_cast<int>(std::floor(r.xMin())), x1 = static_cast<int>(std::ceil(r.xMax()));
    const int y0 = static_cast<int>(std::floor(sdlY(r.yMax()))), y1 = static_cast<int>(std::ceil(sdlY(r.yMin())));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SdlPainter::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(r_, nullptr);
        return;
    }
    SDL_Rect c = clips_.back();
    if (c.w <= 0 || c.h <= 0) c = {-10, -10, 1, 1};  // nothing visible (an empty rect means "no clip" to SDL)
    SDL_RenderSetClipRect(r_, &c);
}

// The shared exit for triangle shapes: flips y, gives every vertex the same colour and draws
// without a texture. The indices must lie in 0 to n - 1.
void SdlPainter::geometry(const Vector2* pts, int n, const int* indices, int count, Color c) {
    verts_.resize(static_cast<size_t>(n));
    const SDL_Color col = toSdl(c);
    for (int i = 0; i < n; ++i) verts_[static_cast<size_t>(i)] = {{pts[i].x, sdlY(pts[i].y)}, col, {0, 0}};
    SDL_RenderGeometry(r_, nullptr, verts_.data(), n, indices, count);
}

// Joins the first point to each following edge, which fills the outline correctly only if every
// point can be seen from the first, as in a convex shape. Four points give 0 1 2 and 0 2 3.
void SdlPainter::fan(const std::vector<Vector2>& pts, Color c) {
    idx_.clear();
    for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) idx_.insert(idx_.end(), {0, i, i + 1});
    geometry(pts.data(), static_cast<int>(pts.size()), idx_.data(), static_cast<int>(idx_.size()), c);
}

void SdlPainter::textLine(std::string_view text, float x, float lineTop, float width, const LineMetrics& lm,
                          const TextStyle& st) {
    const int size = FontSet::wholeSize(st.pixelSize);
    TTF_Font* font = fonts_.font(size, st.bold);
    if (!font) {
        // No font: a bar where the text would be, so the layout still shows.
        fillRect({x, lineTop - lm.ascent * 0.8f, width, lm.ascent * 0.6f}, st.color.withAlpha(st.color.a * 0.5f), 0, {});
        return;
    }
    CachedText* t = cached(text, size, st.bold, font);
    if (!t || !t->tex) return;
    const SDL_Color col = toSdl(st.color);
    // The cached texture is white, so multiplying by the style's colour tints it, and one texture
    // serves every colour of the same text.
    SDL_SetTextureColorMod(t->tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(t->tex, col.a);
    // Fonts come in whole sizes; the texture is stretched to the size asked for. A whole size of
    // 20 drawn at 21 is scaled by 1.05.
    const float k = st.pixelSize / static_cast<float>(size);
    const SDL_FRect dst{x, sdlY(lineTop), static_cast<float>(t->w) * k, static_cast<float>(t->h) * k};
    SDL_RenderCopyF(r_, t->tex, nullptr, &dst);
}

// The key joins the text, the size and the bold flag: size 20 gives 40 when regular and 41 when
// bold. The returned pointer is valid until the entry is evicted or the cache cleared.
SdlPainter::CachedText* SdlPainter::cached(std::string_view text, int size, bool bold, TTF_Font* font) {
    std::string key(text);
    key += '\x1f';
    key += std::to_string(size * 2 + (bold ? 1 : 0));
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        CachedText ct;
        // The view need not end in a zero byte, which SDL_ttf requires, hence the copy.
        const std::string s(text);
        if (SDL_Surface* surf = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255})) {
            ct.tex = SDL_CreateTextureFromSurface(r_, surf);
            ct.w = surf->w;
            ct.h = surf->h;
            SDL_FreeSurface(surf);
            if (ct.tex) SDL_SetTextureBlendMode(ct.tex, SDL_BLENDMODE_BLEND);
        }
        // Stored even when rendering failed, with a null texture, so a text that cannot be
        // rendered is not tried again on every draw.
        it = texts_.emplace(std::move(key), ct).first;
    }
    it->second.used = frame_;
    return &it->second;
}

// Texts not drawn for a few seconds are let go (counters change their text every frame).
void SdlPainter::evictText() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.used > 120) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// The destructor runs this, so the renderer must outlive the painter: destroying a renderer also
// frees its textures.
void SdlPainter::clearTextCache() {
    for (auto& [k, t] : texts_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    texts_.clear();
}

}  // namespace engine::sdl_detail
