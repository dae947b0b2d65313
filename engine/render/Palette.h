#pragma once
// Named colours of the look without art: one per kind of thing ("hero", "gold", "danger", ...),
// read from the "palette" table of assets/sprites.json. Sprites name their colours from it, and
// code that shows a state by colour may ask it too.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Palette {
public:
    // The named colour, else `fallback`.
    static Color get(std::string_view name, Color fallback = Color::white());
    static std::optional<Color> find(std::string_view name);
    // "#RRGGBB", "#RRGGBBAA" or a palette name; none when it is neither.
    static std::optional<Color> parse(std::string_view text);
};

}  // namespace engine
