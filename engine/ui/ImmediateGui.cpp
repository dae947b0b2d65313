/*
 * Widget calls between beginPass and endPass turn group-local rectangles into screen ones, append
 * them to a list being built and, for buttons, test them against the pass's single click. endPass
 * copies that list to the finished one, which a callback in the render queue draws until another
 * pass ends. A stack of groups holds the origin and clip of nested scroll views, so widgets return
 * to the outer coordinates only after endScrollView. All of it lives in one static state, which
 * reset puts back to its defaults.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/TextMetrics.h"

namespace engine {
namespace {

// Drawn above every canvas: the test screens that use this are the only thing on their scene.
constexpr int kDrawOrder = 1 << 20;
// Where a word too long for a line may be cut, after the character.
constexpr const char* kBreakAfter = ",;:/";

struct Group {
    Vector2 origin;  // screen position (top-left) of the group's (0, 0)
    Rect clip;       // visible screen area
};

struct State {
    bool inPass = false;
    int32_t width = 0, height = 0;
    std::vector<GuiRecord> building;
    std::vector<GuiRecord> finished;
    std::vector<Group> groups;
    std::optional<Vector2> pendingClick;
    std::optional<Vector2> passClick;
    bool clickTaken = false;
    RenderQueue::Handle drawHandle = 0;
    bool hooked = false;
};

State& state() {
    static State s;
    return s;
}

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

const Group& top() {
    State& s = state();
    // The root group is made on first use from the size beginPass read. The returned reference
    // holds only until the stack changes.
    if (s.groups.empty()) s.groups.push_back({{0, 0}, {0, 0, float(s.width), float(s.height)}});
    return s.groups.back();
}

// The reference points into the growing list, so it holds only until the next widget is recorded.
GuiRecord& record(GuiRecord::Kind kind, const Rect& r, std::string_view text, const GuiStyle& style) {
    const Group& g = top();
    GuiRecord rec;
    rec.kind = kind;
    rec.rect = r;
    rec.screen = {g.origin.x + r.x, g.origin.y + r.y, r.width, r.height};
    rec.clip = intersect(rec.screen, g.clip);
    rec.text = std::string(text);
    rec.style = style;
    state().building.push_back(std::move(rec));
    return state().building.back();
}

// Top-left rectangles turned into the painter's bottom-left ones.
Rect toPainter(const Rect& r, float height) { return {r.x, height - r.yMax(), r.width, r.height}; }

void drawRecords(Painter& p) {
    const State& s = state();
    const float h = p.size().y;
    for (const GuiRecord& r : s.finished) {
        if (r.kind == GuiRecord::Kind::ScrollView || r.clip.width <= 0 || r.clip.height <= 0) continue;
        // The clip only cuts: box and text keep the full rectangle, so text in a half-scrolled
        // widget stays aligned as before. The flip uses the painter's height: with 600, a widget
        // at y 10 and 40 high lands at 600 - 50 = 550.
        p.pushClip(toPainter(r.clip, h));
        if (r.style.background) p.fillRoundedRect(toPainter(r.screen, h), 6, r.style.backgroundColor);
        TextStyle ts;
        ts.pixelSize = r.style.fontSize;
        ts.color = r.style.textColor;
        ts.alignH = r.style.alignH;
        ts.alignV = r.style.alignV;
        std::string text = r.text;
        if (r.style.wordWrap) {
            text.clear();
            for (const std::string& line : ImmediateGui::wrapLines(r.text, r.screen.width, r.style.fontSize))
                text += (text.empty() ? "" : "\n") + line;
        }
        p.drawText(text, toPainter(r.screen, h), ts);
        p.popClip();
    }
}

void hookDrawing() {
    State& s = state();
    // Each pass comes through here, but the callback must be queued once; reset clears the flag,
    // so the next pass hooks it again.
    if (s.hooked) return;
    s.hooked = true;
    s.drawHandle = RenderQueue::add(RenderStage::GlobalCanvas, kDrawOrder, drawRecords);
    Engine::onShutdown([] { ImmediateGui::reset(); });
}

}  // namespace

GuiStyle GuiStyle::label() { return GuiStyle{}; }

GuiStyle GuiStyle::button() {
    GuiStyle s;
    s.background = true;
    s.alignH = TextAlignH::Center;
    s.alignV = TextAlignV::Middle;
    return s;
}

void ImmediateGui::beginPass() {
    State& s = state();
    hookDrawing();
    s.inPass = true;
    s.width = Screen::width();
    s.height = Screen::height();
    s.building.clear();
    s.groups.clear();
    s.passClick.reset();
    s.clickTaken = false;
    if (Input::getMouseButtonUp()) {
        const Vector2 m = Input::mousePosition();
        // The pointer counts y from the bottom and widgets from the top: with a height of 600, y
        // 100 becomes 500.
        s.passClick = Vector2{m.x, float(s.height) - m.y};
    }
    // A click from click() replaces a pointer release of the same frame, and is used up here
    // whether or not a button takes it.
    if (s.pendingClick) {
        s.passClick = s.pendingClick;
        s.pendingClick.reset();
    }
}

void ImmediateGui::endPass() {
    State& s = state();
    s.groups.clear();
    s.finished = s.building;
    s.inPass = false;
}

int32_t ImmediateGui::screenWidth() { return state().inPass ? state().width : Screen::width(); }
int32_t ImmediateGui::screenHeight() { return state().inPass ? state().height : Screen::height(); }

void ImmediateGui::label(const Rect& r, std::string_view text, const GuiStyle& style) {
    record(GuiRecord::Kind::Label, r, text, style);
}

bool ImmediateGui::button(const Rect& r, std::string_view text, const GuiStyle& style) {
    GuiRecord& rec = record(GuiRecord::Kind::Button, r, text, style);
    State& s = state();
    // The first button called under the point takes the click, and later ones overlapping it
    // return false. Testing the clip, not the whole rectangle, keeps parts scrolled out of view
    // from reacting.
    if (!s.passClick || s.clickTaken || rec.clip.width <= 0 || rec.clip.height <= 0 || !rec.clip.contains(*s.passClick))
        return false;
    s.clickTaken = true;
    rec.clicked = true;
    return true;
}

Vector2 ImmediateGui::beginScrollView(const Rect& view, Vector2 scroll, const Rect& content) {
    // Content smaller than its view gives a range of 0; std::clamp needs an upper bound that isn't
    // below the lower one.
    const Vector2 range{std::max(0.f, content.width - view.width), std::max(0.f, content.height - view.height)};
    scroll.x = std::clamp(scroll.x, 0.f, range.x);
    scroll.y = std::clamp(scroll.y, 0.f, range.y);
    const GuiRecord& rec = record(GuiRecord::Kind::ScrollView, view, "", GuiStyle{});
    const Rect clip = rec.clip;
    // With a view at y 20 and 100 high over content from 0 and 300 high, a scroll of 250 is kept
    // to 200, the origin becomes 20 - 0 - 200 = -180, and a widget at content y 250 lands at 70.
    const Vector2 origin{rec.screen.x - content.x - scroll.x, rec.screen.y - content.y - scroll.y};
    state().groups.push_back({origin, clip});
    return scroll;
}

void ImmediateGui::endScrollView() {
    State& s = state();
    // The root group stays, so an extra call does nothing.
    if (s.groups.size() > 1) s.groups.pop_back();
}

const std::vector<GuiRecord>& ImmediateGui::records() {
    const State& s = state();
    return s.inPass ? s.building : s.finished;
}

void ImmediateGui::click(Vector2 topLeftPosition) { state().pendingClick = topLeftPosition; }

void ImmediateGui::reset() {
    State& s = state();
    if (s.hooked) RenderQueue::remove(s.drawHandle);
    s = State{};
}

std::vector<std::string> ImmediateGui::wrapLines(std::string_view text, float width, float pixelSize) {
    const TextMetrics& m = TextMetrics::current();
    std::vector<std::string> lines;
    size_t start = 0;
    // The comparison includes the end, so empty text gives one empty line and a closing '\n' adds
    // an empty last line.
    while (start <= text.size()) {
        const size_t nl = text.find('\n', start);
        const std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        std::string line;
        size_t i = 0;
        while (i <= para.size()) {
            const size_t sp = para.find(' ', i);
            const std::string_view word = para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
            const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
            if (!line.empty() && m.lineWidth(candidate, pixelSize, false) > width) {
                lines.push_back(line);
                line = std::string(word);
            } else {
                line = candidate;
            }
            // A word wider than a whole line is cut after its last separator that fits (records
            // written as JSON break between their fields), else between characters.
            while (m.lineWidth(line, pixelSize, false) > width && utf8Length(line) > 1) {
                // The longest head that fits (at least one character), found by halving.
                size_t lo = 1, hi = line.size();
                while (lo < hi) {
                    // Rounding up lets the loop end: with lo 4 and hi 5, rounding down would give
                    // mid 4 and could leave lo unchanged for good.
                    const size_t mid = (lo + hi + 1) / 2;
                    if (m.lineWidth(std::string_view(line).substr(0, mid), pixelSize, false) <= width) lo = mid;
                    else hi = mid - 1;
                }
                size_t cut = std::max<size_t>(lo, 1);
                while (cut < line.size() && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) ++cut;
                // With "ab,cdef" and room for five characters, cut is 5 and the comma at 2 moves
                // it to 3, giving "ab," and then "cdef".
                if (const size_t sep = line.find_last_of(kBreakAfter, cut - 1); sep != std::string::npos && sep + 1 < cut)
                    cut = sep + 1;
                lines.push_back(line.substr(0, cut));
                line = line.substr(cut);
            }
            if (sp == std::string_view::npos) break;
            i = sp + 1;
        }
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace engine
