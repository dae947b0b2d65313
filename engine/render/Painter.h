#pragma once
// The drawing surface of one frame, in screen pixels: origin at the bottom-left corner of the
// output, x to the right, y up (the same space as camera screen points and pointer positions).
// Colours carry their alpha; callers multiply group alphas in before drawing.
// Rotations are in degrees, counter-clockwise, about `pivot` (absolute screen pixels; the centre of
// the rectangle when not given).
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

struct TextStyle {
    float pixelSize = 32;  // the font's em size in pixels
    Color color = Color::white();
    bool bold = false;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
};

struct ImageStyle {
    Color tint = Color::white();   // multiplies the sprite's own colours
    float rotation = 0;
    std::optional<Vector2> pivot;
    bool flipX = false, flipY = false;
    bool greyscale = false;        // drawn desaturated
    // Sliced drawing keeps corner radii and outline widths at `sliceScale` screen pixels per sprite
    // pixel whatever the drawn size; a simple drawing stretches them with the rectangle.
    bool sliced = false;
    float sliceScale = 1;
    bool showLabel = true;
};

class Painter {
public:
    virtual ~Painter() = default;

    virtual void fillRect(const Rect& r, Color c, float rotation = 0, std::optional<Vector2> pivot = {}) = 0;
    virtual void fillRoundedRect(const Rect& r, float radius, Color c, float rotation = 0,
                                 std::optional<Vector2> pivot = {}) = 0;
    virtual void fillCircle(Vector2 centre, float radius, Color c) = 0;
    // A simple polygon (convex or not), corners in order.
    virtual void fillPolygon(std::span<const Vector2> points, Color c) = 0;
    virtual void drawLine(Vector2 a, Vector2 b, float width, Color c) = 0;
    // UTF-8 text (lines split at '\n') placed inside `box` by the style's alignment. Text is not
    // wrapped or clipped to the box; measure it with TextMetrics first.
    virtual void drawText(std::string_view utf8, const Rect& box, const TextStyle& style) = 0;
    // A sprite drawn as its shape to fill `r`; an empty sprite draws nothing, a missing one a placeholder.
    virtual void drawImage(const Sprite& sprite, const Rect& r, const ImageStyle& style = {}) = 0;

    // Clipping to axis-aligned screen rectangles; a pushed clip intersects the current one.
    virtual void pushClip(const Rect& r) = 0;
    virtual void popClip() = 0;

    // Pixel size of the output.
    virtual Vector2 size() const = 0;
};

}  // namespace engine
