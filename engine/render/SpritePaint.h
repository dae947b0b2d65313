#pragma once
// How a sprite looks without art, in terms of the painter's shapes: its shape in its colour with a
// slightly darker edge, its glyph, its label in bold with a soft shadow (kept readable: see
// fitLabel). A missing sprite is a loud magenta box with a white cross and its name, so a gap in sprites.json is seen at once.
// Backends that draw pixels call this from drawImage.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Painter.h"

namespace engine {

void paintSprite(Painter& painter, const Sprite& sprite, const Rect& r, const ImageStyle& style);

// Labels are never drawn smaller than this many pixels on the 1080 x 1920 reference screen.
inline constexpr float kMinimumLabelReferenceSize = 20.f;
// That smallest size in pixels of a frame of `frame` pixels.
float minimumLabelSize(Vector2 frame);

struct LabelFit {
    std::string text;  // as drawn: one line, two lines split by '\n', or cut short with an ellipsis
    float pixelSize = 0;
};
// How a label is drawn inside `box` (bold): on one line as large as fits up to `maxSize`; when that
// comes out under `minSize`, on two lines split at a space or a CamelCase step; failing that, on one
// line at `minSize` cut short with an ellipsis. None when the box cannot carry even that.
std::optional<LabelFit> fitLabel(std::string_view text, const Rect& box, float maxSize, float minSize);

// The colour as drawn desaturated (luma weights of video).
Color greyscale(Color c);

// Corners of `r` turned by `rotation` degrees about `pivot`, counter-clockwise from the bottom-left.
void rotatedCorners(const Rect& r, float rotation, Vector2 pivot, Vector2 out[4]);
Vector2 rotateAbout(Vector2 p, Vector2 pivot, float cosA, float sinA);

}  // namespace engine
