/*
 * Measures blocks of text and chooses which metrics layout uses. TextMetrics::measure splits the
 * text at newlines and relies on the virtual lineWidth and line of the concrete metrics, so those
 * deal with single lines only. TextMetrics::current asks for the installed backend on each call
 * and falls back to one shared fixed-advance object.
 */
#include "engine/render/TextMetrics.h"

#include "engine/render/FixedTextMetrics.h"
#include "engine/render/RenderBackend.h"

namespace engine {

size_t utf8Length(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len = 1;
        if (c >= 0xF0 && c <= 0xF4) len = 4;
        else if (c >= 0xE0) len = c < 0xF0 ? 3 : 1;
        else if (c >= 0xC2) len = 2;
        // A truncated or malformed sequence counts its lead byte as one code point.
        bool ok = i + len <= s.size();
        // Continuation bytes have the form 10xxxxxx. C3 A9 counts as one code point; C3 followed
        // by 'a' counts as two.
        for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        i += ok ? len : 1;
        ++n;
    }
    return n;
}

Vector2 TextMetrics::measure(std::string_view text, float pixelSize, bool bold) const {
    if (text.empty()) return {};
    float widest = 0;
    int lines = 0;
    size_t start = 0;
    while (true) {
        const size_t nl = text.find('\n', start);
        const std::string_view one = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        widest = std::max(widest, lineWidth(one, pixelSize, bold));
        ++lines;
        // Leaving only after the line is counted makes a trailing '\n' add an empty line: "a\n" is
        // two lines high.
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return {widest, line(pixelSize, bold).height * static_cast<float>(lines)};
}

const TextMetrics& TextMetrics::fixed() {
    static const FixedTextMetrics m;
    return m;
}

const TextMetrics& TextMetrics::current() {
    if (RenderBackend* r = render::installed()) return r->metrics();
    return fixed();
}

}  // namespace engine
