#pragma once
// Engine-internal: the rich-text markup of Text, split into styled spans.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui_detail {

struct TextSpan {
    std::string text;     // may hold '\n'
    float size = 0;
    bool bold = false;
    bool hasColor = false;
    Color color;
    int link = -1;
};

struct ParsedText {
    std::vector<TextSpan> spans;
    std::vector<std::string> linkIds;
};

// Splits `text` into spans; with `rich` false the whole text is one span.
ParsedText parseRichText(std::string_view text, float baseSize, bool baseBold, bool rich);
// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name (black, blue, green, orange, purple,
// red, white, yellow); false when it is neither.
bool parseColor(std::string_view s, Color* out);

}  // namespace engine::ui_detail
