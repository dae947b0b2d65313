#pragma once
// How a sprite looks without art, in terms of the painter's shapes: its shape in its colour with a
// slightly darker edge, its glyph, its label in bold with a soft shadow. A missing sprite is a
// loud magenta box with a white cross and its name, so a gap in sprites.json is seen at once.
// Backends that draw pixels call this from drawImage.
#include "engine/render/Painter.h"

namespace engine {

void paintSprite(Painter& painter, const Sprite& sprite, const Rect& r, const ImageStyle& style);

// The colour as drawn desaturated (luma weights of video).
Color greyscale(Color c);

// Corners of `r` turned by `rotation` degrees about `pivot`, counter-clockwise from the bottom-left.
void rotatedCorners(const Rect& r, float rotation, Vector2 pivot, Vector2 out[4]);
Vector2 rotateAbout(Vector2 p, Vector2 pivot, float cosA, float sinA);

}  // namespace engine
