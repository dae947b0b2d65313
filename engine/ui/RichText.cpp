/*
 * Turns rich-text markup into spans of uniform style and reads colour values. The parser walks the
 * text once, keeping stacks of sizes, colours and links and a depth for bold. Each recognised tag
 * changes that state and starts a new span; text that forms no known tag stays in the output as
 * written.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <vector>

namespace engine::ui_detail {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strips one pair of matching quotes; a lone or mismatched quote stays and will usually make the
// value fail to parse.
std::string_view trimQuotes(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

bool parseFloat(std::string_view s, float* out) {
    if (s.empty()) return false;
    float v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole string must be a number, so "12px" fails. The negated comparison also turns away
    // NaN, which a plain v < 0 would let through.
    if (ec != std::errc() || p != s.data() + s.size() || !(v >= 0) || v > 10000) return false;
    *out = v;
    return true;
}

std::string lower(std::string_view s) {
    std::string o(s);
    for (char& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return o;
}

}  // namespace

bool parseColor(std::string_view s, Color* out) {
    s = trimQuotes(s);
    if (s.empty()) return false;
    if (s.front() == '#') {
        const std::string_view h = s.substr(1);
        std::vector<int> d;
        for (char c : h) {
            const int v = hexDigit(c);
            if (v < 0) return false;
            d.push_back(v);
        }
        // Two digits make one byte: "80" is 8 * 16 + 0 = 128, about 0.502.
        auto pair = [&](size_t i) { return static_cast<float>(d[i] * 16 + d[i + 1]) / 255.f; };
        // One digit stands for itself doubled: 8 * 17 = 136, the same as "88", so F reaches the
        // full 255.
        auto single = [&](size_t i) { return static_cast<float>(d[i] * 17) / 255.f; };
        switch (d.size()) {
            case 3: *out = {single(0), single(1), single(2), 1}; return true;
            case 4: *out = {single(0), single(1), single(2), single(3)}; return true;
            case 6: *out = {pair(0), pair(2), pair(4), 1}; return true;
            case 8: *out = {pair(0), pair(2), pair(4), pair(6)}; return true;
            default: return false;
        }
    }
    struct Named {
        const char* name;
        Color c;
    };
    static const Named kNames[] = {
        {"black", Color::rgb(0, 0, 0)},        {"blue", Color::rgb(0, 0, 255)},      {"green", Color::rgb(0, 255, 0)},
        {"orange", Color::rgb(255, 128, 0)},   {"purple", Color::rgb(160, 32, 240)}, {"red", Color::rgb(255, 0, 0)},
        {"white", Color::rgb(255, 255, 255)}, {"yellow", Color::rgb(255, 255, 0)},
    };
    // Names match in any letter case; kNames is therefore kept in lower case.
    const std::string l = lower(s);
    for (const Named& n : kNames) {
        if (l == n.name) {
            *out = n.c;
            return true;
        }
    }
    return false;
}

ParsedText parseRichText(std::string_view text, float baseSize, bool baseBold, bool rich) {
    ParsedText out;
    struct Style {
        float size;
        int bold;
        bool hasColor;
        Color color;
        int link;
    };
    // The base size stays at the bottom and is never popped, so sizes.back() is valid even after
    // stray closing tags.
    std::vector<float> sizes{baseSize};
    std::vector<Color> colors;
    std::vector<int> links;
    // A depth, not a flag, so nested bold tags need as many closing ones.
    int bold = baseBold ? 1 : 0;
    TextSpan cur;
    auto style = [&]() {
        return Style{sizes.back(), bold, !colors.empty(), colors.empty() ? Color() : colors.back(),
                     links.empty() ? -1 : links.back()};
    };
    auto startSpan = [&]() {
        const Style s = style();
        // Empty spans are dropped, so tags that follow each other directly add nothing, and an
        // empty text gives no spans at all.
        if (!cur.text.empty()) out.spans.push_back(cur);
        cur = TextSpan{};
        cur.size = s.size;
        cur.bold = s.bold > 0;
        cur.hasColor = s.hasColor;
        cur.color = s.color;
        cur.link = s.link;
    };
    startSpan();
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (rich && c == '<') {
            const size_t close = text.find('>', i + 1);
            // Without a closing bracket the '<' is ordinary text.
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                const size_t eq = tag.find('=');
                // Without '=', eq is npos and the name is the whole tag. Spaces are not trimmed,
                // so "b " is unknown.
                const std::string name = lower(tag.substr(0, eq));
                const std::string_view value = eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
                bool known = true;
                if (name == "b" && eq == std::string_view::npos) {
                    ++bold;
                } else if (name == "/b") {
                    // Base bold sets the floor: markup cannot switch off boldness that the whole
                    // text has.
                    bold = std::max(baseBold ? 1 : 0, bold - 1);
                } else if (name == "color") {
                    Color col;
                    if (parseColor(value, &col)) colors.push_back(col);
                    else known = false;
                } else if (name == "/color") {
                    if (!colors.empty()) colors.pop_back();
                } else if (name == "size") {
                    std::string_view v = trimQuotes(value);
                    float px = 0;
                    // A percentage refers to the base size, not to the enclosing tag: with a base
                    // of 20, "50%" gives 10 even inside a larger size.
                    if (!v.empty() && v.back() == '%' && parseFloat(v.substr(0, v.size() - 1), &px)) sizes.push_back(baseSize * px / 100.f);
                    else if (parseFloat(v, &px)) sizes.push_back(px);
                    else known = false;
                } else if (name == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else if (name == "link") {
                    // Every link tag gets its own entry, even for a repeated id. Spans refer to it
                    // by index, and -1 means no link.
                    out.linkIds.emplace_back(trimQuotes(value));
                    links.push_back(static_cast<int>(out.linkIds.size()) - 1);
                } else if (name == "/link") {
                    if (!links.empty()) links.pop_back();
                } else {
                    known = false;
                }
                if (known) {
                    // Runs after the state has changed: it stores the finished span, which still
                    // has the old style, and opens the next with the new one.
                    startSpan();
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only this character is taken for an unknown tag, and scanning resumes right after it. In
        // "a < b <b>c" the first '<' stays text and the later bold tag still works.
        cur.text.push_back(c);
        ++i;
    }
    // The last span has no tag after it to store it.
    if (!cur.text.empty()) out.spans.push_back(cur);
    return out;
}

}  // namespace engine::ui_detail
