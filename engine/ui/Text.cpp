/*
 * Breaks rich text into styled pieces, places them in the rectangle and draws them. The work is
 * split in two: build measures and wraps with the block's top at 0, and layout caches that result,
 * shrinks it for best fit and shifts it into place. Drawing, link lookup, the character count and
 * the preferred height read the placed layout, while preferredWidth keeps a second cache for
 * unwrapped text.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Painter.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiDraw.h"

namespace engine {
namespace {

// Returns the index after the code point at i, which must be inside s. The lead byte gives the
// length, so 0xE2 means three bytes. The result is at least i + 1, which lets the loops built on
// it end.
size_t utf8Next(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = 1;
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    // A malformed sequence counts its first byte alone.
    for (size_t k = 1; k < n; ++k)
        if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return i + 1;
    return i + n;
}

// The first `n` code points of s.
std::string_view utf8Prefix(std::string_view s, int n) {
    size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) i = utf8Next(s, i);
    return s.substr(0, i);
}

enum class TokKind { Word, Space, Newline };
struct Tok {
    std::string text;
    int span;
    TokKind kind;
    float width = 0;
};

struct Line {
    std::vector<Tok> toks;
    float width = 0;
    float height = 0;
};

}  // namespace

void Text::onAttached() {
    Graphic::onAttached();
    layout_detail::addElement(rectTransform(), this, this);
}

// Undoes the registration made in onAttached, so the layout list does not keep a pointer to a
// destroyed element.
Text::~Text() { layout_detail::removeElement(rectTransform(), this); }

void Text::setText(std::string t) { text_ = std::move(t); }

// A zero, negative or non-finite size falls back to 1.
void Text::setFontSize(float size) { fontSize_ = std::isfinite(size) && size > 0 ? size : 1.f; }

void Text::setBestFit(bool on, float minSize) {
    bestFit_ = on;
    bestFitMin_ = std::isfinite(minSize) && minSize > 0 ? minSize : 1.f;
}

// Splits the spans into tokens, fills lines with them, then turns the lines into pieces. Y runs
// upward here, so the first line starts at 0 and later ones have negative positions.
TextLayout Text::build(float width, bool wrap, float size) const {
    const TextMetrics& m = TextMetrics::current();
    const ui_detail::ParsedText parsed = ui_detail::parseRichText(text_, size, bold_, richText_);
    const float limit = wrap ? std::max(0.f, width) : 1e30f;

    // Words, runs of spaces and line breaks, each in one span's style.
    std::vector<Tok> toks;
    // Tokens do not cross a span, so one size and weight are enough to measure each of them.
    for (int si = 0; si < static_cast<int>(parsed.spans.size()); ++si) {
        const std::string& s = parsed.spans[static_cast<size_t>(si)].text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                toks.push_back({"\n", si, TokKind::Newline});
                ++i;
                continue;
            }
            const bool space = s[i] == ' ';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
            toks.push_back({s.substr(i, j - i), si, space ? TokKind::Space : TokKind::Word});
            i = j;
        }
    }
    auto spanOf = [&](const Tok& t) -> const ui_detail::TextSpan& { return parsed.spans[static_cast<size_t>(t.span)]; };
    auto measure = [&](Tok& t) {
        const auto& sp = spanOf(t);
        t.width = m.lineWidth(t.text, sp.size, sp.bold);
    };

    // There is at least one line from the start, which keeps lines.back() valid. A trailing line
    // break likewise leaves an empty last line that still takes up height.
    std::vector<Line> lines(1);
    bool wrapped = false;  // the current line began at a wrap: leading spaces are dropped
    auto closeLine = [&](bool byWrap) {
        Line& l = lines.back();
        // Only a wrap trims trailing spaces; those before an explicit line break keep their width.
        // The emplace_back below may move the lines, so callers must fetch their line pointer
        // again after closing.
        if (byWrap)
            while (!l.toks.empty() && l.toks.back().kind == TokKind::Space) {
                l.width -= l.toks.back().width;
                l.toks.pop_back();
            }
        lines.emplace_back();
        wrapped = byWrap;
    };
    for (Tok& t : toks) {
        if (t.kind == TokKind::Newline) {
            closeLine(false);
            continue;
        }
        measure(t);
        Line* l = &lines.back();
        if (t.kind == TokKind::Space) {
            if (wrapped && l->toks.empty()) continue;
            l->toks.push_back(t);
            l->width += t.width;
            continue;
        }
        // With a limit of 100, a line at 80 and a word of 30, the word wraps. The small tolerance
        // keeps rounding noise from wrapping a word that just fits, and an empty line is not
        // closed, as that would only add a blank one.
        if (l->width + t.width > limit + 1e-3f && !l->toks.empty()) {
            closeLine(true);
            l = &lines.back();
        }
        if (t.width > limit + 1e-3f) {
            // A word wider than the line is broken between characters.
            const auto& sp = spanOf(t);
            std::string_view rest = t.text;
            while (!rest.empty()) {
                // A cut takes at least one code point even if it is too wide, so the loop advances
                // at a limit of 0. With 10 wide characters and a limit of 25, "abcde" becomes
                // "ab", "cd" and "e". The last part stays on the open line, and following words
                // continue after it.
                size_t cut = utf8Next(rest, 0);
                float w = m.lineWidth(rest.substr(0, cut), sp.size, sp.bold);
                while (cut < rest.size()) {
                    const size_t next = utf8Next(rest, cut);
                    const float nw = m.lineWidth(rest.substr(0, next), sp.size, sp.bold);
                    if (l->width + nw > limit + 1e-3f) break;
                    cut = next;
                    w = nw;
                }
                l->toks.push_back({std::string(rest.substr(0, cut)), t.span, TokKind::Word, w});
                l->width += w;
                rest.remove_prefix(cut);
                if (!rest.empty()) {
                    closeLine(true);
                    l = &lines.back();
                }
            }
            continue;
        }
        l->toks.push_back(t);
        l->width += t.width;
    }

    TextLayout out;
    for (const std::string& id : parsed.linkIds) out.links.push_back({id, {}});
    float y = 0;  // top of the current line, going down from 0
    // Counts only characters that reach a piece. Line breaks and spaces dropped at a wrap are left
    // out: "ab cd" counts 5 on one line but 4 when wrapped at the space.
    int chars = 0;
    for (Line& l : lines) {
        float h = 0;
        for (const Tok& t : l.toks) h = std::max(h, m.line(spanOf(t).size, spanOf(t).bold).height);
        // A blank line has no token to take a height from, so it uses the base style.
        if (l.toks.empty()) h = m.line(size, bold_).height;
        l.height = h;
        float x = 0;
        for (size_t i = 0; i < l.toks.size(); ++i) {
            const Tok& t = l.toks[i];
            const auto& sp = spanOf(t);
            const int n = static_cast<int>(utf8Length(t.text));
            // Neighbouring tokens of one span merge into a single piece, so words and the spaces
            // between them are drawn together.
            if (i > 0 && l.toks[i - 1].span == t.span) {
                TextPiece& p = out.pieces.back();
                p.text += t.text;
                p.box.width += t.width;
                p.charCount += n;
            } else {
                TextPiece p;
                p.text = t.text;
                // The box is anchored at its bottom edge. Two lines of height 20 get y = -20 and
                // -40, and the block's height comes out as 40.
                p.box = {x, y - l.height, t.width, l.height};
                p.size = sp.size;
                p.bold = sp.bold;
                p.color = sp.color;
                p.hasColor = sp.hasColor;
                p.link = sp.link;
                p.firstChar = chars;
                p.charCount = n;
                out.pieces.push_back(std::move(p));
            }
            if (sp.link >= 0 && sp.link < static_cast<int>(out.links.size()))
                out.links[static_cast<size_t>(sp.link)].text += t.text;
            x += t.width;
            chars += n;
        }
        y -= l.height;
        out.size.x = std::max(out.size.x, l.width);
    }
    out.size.y = -y;
    // Empty text still produced one blank line above, which must not claim any space.
    if (text_.empty()) out.size = {0, 0};
    out.characterCount = chars;
    return out;
}

// Rebuilds only when an input differs from the cached key, so a new property that affects layout
// must be added to both the comparison and the copies below. The returned reference points into
// the cache, and a later rebuild changes its contents.
const TextLayout& Text::layout() const {
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    Cache& c = cache_;
    const void* metricsKey = &TextMetrics::current();
    if (c.valid && c.text == text_ && c.size == fontSize_ && c.width == r.width &&
        c.bold == bold_ && c.rich == richText_ && c.wrap == wrapping_ && c.fit == bestFit_ && c.fitMin == bestFitMin_ &&
        c.rect == r && c.alignment == alignment_ && c.metrics == metricsKey)
        return c.layout;
    c.valid = true;
    c.text = text_;
    c.size = fontSize_;
    c.width = r.width;
    c.bold = bold_;
    c.rich = richText_;
    c.wrap = wrapping_;
    c.fit = bestFit_;
    c.fitMin = bestFitMin_;
    c.rect = r;
    c.alignment = alignment_;
    c.metrics = metricsKey;
    c.layout = build(r.width, wrapping_, fontSize_);
    if (bestFit_) {
        constexpr float kStep = 2.f, kSlack = 0.5f;
        auto overflows = [&r](const TextLayout& l) { return l.size.x > r.width + kSlack || l.size.y > r.height + kSlack; };
        // Shrinks in steps of 2 and ends exactly on the minimum: from 20 with a minimum of 15 it
        // tries 18, 16 and 15. At the minimum the text is kept even if it still overflows.
        for (float s = fontSize_; s > bestFitMin_ && overflows(c.layout);) {
            s = std::max(bestFitMin_, s - kStep);
            c.layout = build(r.width, wrapping_, s);
        }
    }

    // Place the block inside the rectangle: each line by the horizontal alignment, the block by
    // the vertical one.
    const int a = static_cast<int>(alignment_);
    // The alignment value counts three columns per row, so 5 gives column 2 and row 1: right edge,
    // vertical middle.
    const float ax = static_cast<float>(a % 3) * 0.5f;
    const float ay = static_cast<float>(a / 3) * 0.5f;  // 0 top, 0.5 middle, 1 bottom
    // A block 40 high in a rectangle 100 high, aligned to the middle, starts 30 below the top
    // edge.
    const float top = r.yMax() - (r.height - c.layout.size.y) * ay;
    // Group pieces by line (same box y) to align each line on its own width.
    std::vector<TextPiece>& ps = c.layout.pieces;
    size_t i = 0;
    while (i < ps.size()) {
        size_t j = i;
        float lineW = 0;
        // Exact comparison works because pieces of one line got their y from the same calculation.
        // Boxes move only after the scan, so the y being compared stays unchanged meanwhile.
        while (j < ps.size() && ps[j].box.y == ps[i].box.y) {
            lineW = std::max(lineW, ps[j].box.xMax());
            ++j;
        }
        const float dx = r.xMin() + (r.width - lineW) * ax;
        for (size_t k = i; k < j; ++k) {
            ps[k].box.x += dx;
            ps[k].box.y += top;
        }
        i = j;
    }
    return c.layout;
}

int Text::characterCount() const { return layout().characterCount; }

// Uses a separate cache so that asking for the width does not evict the placed layout. The
// rectangle is not part of the key because unwrapped text ignores it, and best fit does not apply:
// the full font size is measured.
float Text::preferredWidth() const {
    Cache& u = unwrapped_;
    if (!u.valid || u.text != text_ || u.size != fontSize_ || u.bold != bold_ || u.rich != richText_ ||
        u.metrics != &TextMetrics::current()) {
        u.valid = true;
        u.metrics = &TextMetrics::current();
        u.text = text_;
        u.size = fontSize_;
        u.bold = bold_;
        u.rich = richText_;
        u.layout = build(0, false, fontSize_);
    }
    return u.layout.size.x;
}

// Depends on the current rectangle: wrapping follows its width, and best fit may already have
// reduced the size.
float Text::preferredHeight() const { return layout().size.y; }

// The point must be in this text's local space, where layout placed the boxes. Returns the link's
// index, or -1 if no linked piece contains the point.
int Text::findLinkAtLocal(Vector2 p) const {
    for (const TextPiece& piece : layout().pieces)
        if (piece.link >= 0 && piece.box.contains(p)) return piece.link;
    return -1;
}

int Text::findLinkAt(Vector2 screenPoint, const Camera* camera) const {
    Vector2 local;
    if (!Canvas::screenPointToLocalPointInRectangle(rectTransform(), screenPoint, camera, &local)) return -1;
    return findLinkAtLocal(local);
}

void Text::draw(Painter& painter, const UiDrawContext& ctx) const {
    const Color base = drawColor();
    const Color tint = rendererColor();
    const int visible = maxVisible_;
    for (const TextPiece& p : layout().pieces) {
        // Pieces are stored in character order, so the first one past the limit ends the loop. A
        // negative limit shows everything.
        if (visible >= 0 && p.firstChar >= visible) break;
        std::string_view s = p.text;
        // With a limit of 5, a piece starting at character 3 and holding 4 draws only its first 2.
        if (visible >= 0 && p.firstChar + p.charCount > visible) s = utf8Prefix(s, visible - p.firstChar);
        // A span's own colour replaces the base colour but still takes the renderer's tint, and
        // its alpha is multiplied by the base alpha so that it fades with the rest.
        Color c = p.hasColor ? Color(p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * base.a) : base;
        c.a *= ctx.groupAlpha;
        if (c.a <= 0) continue;
        const ui_detail::ScreenBox sb = ui_detail::toScreenBox(ctx.localToScreen, p.box);
        TextStyle style;
        style.pixelSize = p.size * sb.scale;
        style.color = c;
        style.bold = p.bold;
        // Alignment is already worked into the boxes, so the painter draws from their top left
        // corner.
        style.alignH = TextAlignH::Left;
        style.alignV = TextAlignV::Top;
        painter.drawText(s, sb.box, style);
    }
}

}  // namespace engine
