#pragma once
// The table of sprites and palette colours read from assets/sprites.json (engine-internal; game
// code uses Sprite and Palette). The file is read on first use and again when the asset root changes.
//
//   { "palette": { "hero": "#E8A33D", ... },
//     "sprites": { "UI/Button": { "shape": "roundedRectangle", "color": "button", "size": [320, 110],
//                                 "radius": 28, "label": "", "labelColor": "#FFFFFF" },
//                  "Icons/Hero/*": { "shape": "circle", "color": "hero", "label": "{last}" } } }
//
// An entry may instead be a stack of flat layers drawn bottom first (see SpriteLayer), each a shape
// with its place in 0..1 of the sprite, a colour, an optional outline and its own offset, rotation
// and scale; or a shared part of the "parts" table, drawn in the colour the layer gives it:
//
//   "parts": { "look/shine": [ { "shape": "ellipse", "rect": [0.14, 0.62, 0.26, 0.16], "color": "shine" } ] },
//   "sprites": { "Currency/Gold": { "color": "gold", "size": [96, 96], "layers": [
//       { "shape": "circle", "radius": 0.46, "color": "$", "outline": true },
//       { "shape": "path", "path": [[0.2, 0.2], [0.5, 0.9, 0.8, 0.2]], "color": "$dark" },
//       { "part": "look/shine" } ] } }
//
// Layer shapes: rectangle and roundedRectangle ("rect", "radius"), circle ("center", "radius"),
// ellipse ("rect"), polygon ("points") and path ("path": a 4-number entry is a quadratic curve
// through its first pair to its second). "$" is the sprite's colour (in a part, the colour the
// part was given), "$dark" and "$light" shades of it. Parts and palettes of every table serve
// every other. The style they follow is written in assets/sprites/STYLE.md.
//
// A key ending in "/*" is a family: it serves every path below it that has no entry of its own, and
// "{last}" in its label becomes the last part of the path asked for ("Icons/Hero/3" -> "3").
// Shapes: rectangle, roundedRectangle, circle, polygon (with "points": [[x, y], ...] in 0..1), icon
// (with "glyph"). A bad entry is reported with its key and field and skipped; a bad file leaves the
// table empty. Either way drawing goes on with placeholders.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteLibrary {
public:
    static std::shared_ptr<const SpriteData> find(std::string_view path);
    static std::shared_ptr<const SpriteData> placeholder(std::string_view path);
    static std::optional<Color> paletteColor(std::string_view name);
    // Every key of the table, families with their "/*", in name order.
    static std::vector<std::string> names();
    // Reads the file again (and forgets the placeholders made so far).
    static void reload();
    // Reads a library from JSON text instead of the file (`source` names it in messages).
    static void loadFromText(std::string_view json, std::string_view source);
};

}  // namespace engine
