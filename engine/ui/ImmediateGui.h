#pragma once
// A small immediate-mode GUI, for test screens that draw plain widgets each frame without building
// objects. A component runs a pass each frame: between beginPass and endPass it calls label, button
// and the scroll views, which lay the widgets out and answer input at once (a button returns true in
// the pass that took its click).
//
// Positions count in screen pixels from the top-left corner (y down), as such screens are written.
// Inside a scroll view a position is in its content area's coordinates: the content area's corner
// lands on the view's corner, moved by the scroll position; what falls outside the view is clipped.
//
// Every pass is recorded (each widget's kind, its rectangle as given, where it lands, its text), so
// headless tests read what a pass drew and click where a person would. With a renderer installed,
// the widgets of the last finished pass are drawn above every canvas.
//
//   ImmediateGui::beginPass();
//   ImmediateGui::label({5, 0, 300, 40}, "hello", GuiStyle::label());
//   if (ImmediateGui::button({0, 50, 200, 60}, "Press", GuiStyle::button())) ...
//   ImmediateGui::endPass();
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace engine {

struct GuiStyle {
    float fontSize = 14;
    Color textColor = Color::white();
    bool wordWrap = false;
    bool background = false;  // a filled box behind the text
    Color backgroundColor = Color::rgb(72, 78, 96);
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;

    // A plain text: no box, top-left.
    static GuiStyle label();
    // The skin's button: a box with its text centred.
    static GuiStyle button();
};

struct GuiRecord {
    enum class Kind { Label, Button, ScrollView };
    Kind kind = Kind::Label;
    Rect rect;    // as the caller gave it (inside a scroll view, in content coordinates)
    Rect screen;  // where it lands, top-left origin
    Rect clip;    // the part that can be seen (screen, top-left origin); empty when none can
    std::string text;
    GuiStyle style;
    bool clicked = false;  // a button that took this pass's click
};

class ImmediateGui {
public:
    // A pass of this frame starts; the screen size is read now.
    static void beginPass();
    // The pass ends; its records become the ones drawn. Open scroll views are closed.
    static void endPass();
    static int32_t screenWidth();
    static int32_t screenHeight();

    static void label(const Rect& r, std::string_view text, const GuiStyle& style);
    // True when this pass's click landed on the visible part of the button.
    static bool button(const Rect& r, std::string_view text, const GuiStyle& style);
    // Opens a scroll view at `view` (in the enclosing coordinates) over a content area; returns the
    // scroll position kept within the content (0 .. content size - view size on each axis).
    static Vector2 beginScrollView(const Rect& view, Vector2 scroll, const Rect& content);
    static void endScrollView();

    // The records of the last finished pass (of the running one while a pass runs).
    static const std::vector<GuiRecord>& records();
    // A click at a top-left screen position, taken by the next pass. The window's pointer clicks
    // (a release this frame) arrive the same way.
    static void click(Vector2 topLeftPosition);
    // Forgets passes, clicks and the drawing hook (a new boot).
    static void reset();

    // Splits text into lines no wider than `width` at spaces; a word wider than a line is cut after
    // the last ',', ';', ':' or '/' that fits, else between characters; '\n' always breaks.
    static std::vector<std::string> wrapLines(std::string_view text, float width, float pixelSize);
};

}  // namespace engine
