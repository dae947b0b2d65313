// Fixed-advance metrics: what headless layout and link hit tests rely on.
#include <gtest/gtest.h>

#include "engine/render/TextMetrics.h"
#include "engine/render/FixedTextMetrics.h"

using namespace engine;

TEST(Utf8Length, CountsCodePointsAndMalformedBytesAsOne) {
    struct Case {
        const char* text;
        size_t n;
    };
    const Case cases[] = {
        {"", 0},
        {"Gold", 4},
        {"\xC3\xA9t\xC3\xA9", 3},       // été
        {"\xE2\x9C\x94 ok", 4},         // ✔ ok
        {"\xF0\x9F\x94\x92", 1},        // one 4-byte code point
        {"\xE2\x9C", 2},                // truncated: each byte alone
        {"\xFF\xFE", 2},                // never a lead byte
        {"a\xC3", 2},                   // cut at the end
    };
    for (const Case& c : cases) EXPECT_EQ(utf8Length(c.text), c.n) << c.text;
}

TEST(FixedTextMetrics, AdvanceAndLinesAreFixedFractionsOfTheSize) {
    const TextMetrics& m = TextMetrics::fixed();
    EXPECT_FLOAT_EQ(m.lineWidth("abcd", 40, false), 80);
    EXPECT_FLOAT_EQ(m.lineWidth("abcd", 40, true), 88);
    EXPECT_FLOAT_EQ(m.lineWidth("\xC3\xA9t\xC3\xA9", 10, false), 15);
    const LineMetrics l = m.line(50, false);
    EXPECT_FLOAT_EQ(l.height, 60);
    EXPECT_FLOAT_EQ(l.ascent + l.descent, 60);

    EXPECT_EQ(m.measure("", 40), Vector2(0, 0));
    EXPECT_EQ(m.measure("ab\nabcd\n", 40), Vector2(80, 144));  // widest line; the empty last line counts
    // Without a renderer the current metrics are the fixed ones, so layout repeats everywhere.
    EXPECT_EQ(&TextMetrics::current(), &TextMetrics::fixed());
}
