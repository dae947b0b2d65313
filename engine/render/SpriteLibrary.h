#pragma once
// The table of sprites and palette colours read from assets/sprites.json (engine-internal; game
// code uses Sprite and Palette). The file is read on first use and again when the asset root changes.
//
//   { "palette": { "hero": "#E8A33D", ... },
//     "sprites": { "UI/Button": { "shape": "roundedRectangle", "color": "button", "size": [320, 110],
//                                 "radius": 28, "label": "", "labelColor": "#FFFFFF" },
//                  "Icons/Hero/*": { "shape": "circle", "color": "hero", "label": "{last}" } } }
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

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteLibrary {
public:
    static std::shared_ptr<const SpriteData> find(std::string_view path);
    static std::shared_ptr<const SpriteData> placeholder(std::string_view path);
    static std::optional<Color> paletteColor(std::string_view name);
    // Reads the file again (and forgets the placeholders made so far).
    static void reload();
    // Reads a library from JSON text instead of the file (`source` names it in messages).
    static void loadFromText(std::string_view json, std::string_view source);
};

}  // namespace engine
