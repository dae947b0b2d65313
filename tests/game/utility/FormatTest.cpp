// The composite formatter, amount shortening, timer texts, byte and URL texts, rounding, and the
// screen amounts built on them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "Kestrum/Utility/GameEvent.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/TUtils.h"
#include "Kestrum/Utility/UiHelper.h"
#include "support/Headless.h"

namespace {

// The texts are built while the array is filled, so the loop at the end only compares finished
// strings and a failure shows both texts side by side.
TEST(FormatString, FillsItemsWithTheFixedCulture) {
    struct Case {
        std::string got, want;
    };
    // Zero places pad, so 5 and 7 under "00" give "05:07", and D3 pads the digits of -7 without
    // counting the sign. A "#" place shows nothing when its digit is not needed: 1.999999 with two
    // such decimals rounds to 2.00 and reads "2". A positive width such as 5 aligns right and a
    // negative one such as -3 aligns left. Doubled braces give one literal brace, and a null
    // argument leaves no text at all.
    const Case cases[] = {
        {TUtils::FormatString("{0} of {1}", 3, "ten"), "3 of ten"},
        {TUtils::FormatString("{0:N0}", 1234567), "1,234,567"},
        {TUtils::FormatString("{0:N2}", 1234.5), "1,234.50"},
        {TUtils::FormatString("{0:F1}", 2.25f), "2.3"},
        {TUtils::FormatString("{0:00}:{1:00}", 5, 7), "05:07"},
        {TUtils::FormatString("{0:0.#}", 1.5f), "1.5"},
        {TUtils::FormatString("{0:0.#}", 2.0), "2"},
        {TUtils::FormatString("{0:#,##0}", -1234567.0), "-1,234,567"},
        {TUtils::FormatString("{0:0.##}", 1.999999), "2"},
        {TUtils::FormatString("{0:0}", 2.5), "3"},
        {TUtils::FormatString("{0:X2}", static_cast<uint8_t>(0x0C)), "0C"},
        {TUtils::FormatString("{0:D3}", -7), "-007"},
        {TUtils::FormatString("{0:P0}", 0.25), "25 %"},
        {TUtils::FormatString("{0,5}|{1,-3}|", 42, "a"), "   42|a  |"},
        {TUtils::FormatString("{{{0}}}", 1), "{1}"},
        {TUtils::FormatString("{0}{1}", nullptr, true), "True"},
        {TUtils::FormatString("{0}", 0.1 + 0.2), "0.30000000000000004"},
        {TUtils::FormatString("{0}", 1.999999), "1.999999"},
        {TUtils::FormatString("{0}", 2.5f), "2.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// Ties round half away from zero in the standard and the custom formats alike; a tie is a value
// that lies exactly on the half (2.5, 2.25), not one that only reads like it (2.675 is stored just
// below). Huge values are shifted, never multiplied, so the percent of 1e308 is still a number.
TEST(FormatString, EdgeValuesRoundOneWayAndStayFinite) {
    const double inf = std::numeric_limits<double>::infinity();
    // The exact digits of the double nearest 1e308, times 100 (as "P0" writes them, ungrouped).
    std::string exactE310;
    // Dropping the commas, the space and the percent sign leaves a bare run of digits that the
    // ungrouped custom formats can be compared with.
    for (const char c : TUtils::FormatString("{0:P0}", 1e308))
        if (c >= '0' && c <= '9') exactE310 += c;
    // The double nearest 1e308 has 309 digits before the point, and the percent adds two more.
    // This check is fatal because expected texts below are cut from this string.
    ASSERT_EQ(exactE310.size(), 311u);
    struct Case {
        std::string got, want;
    };
    // The double 0.49999999999999994 is the last one below a half, so adding 0.5 and cutting would
    // wrongly give 1. 0.35f is stored just below 0.35 and therefore reads "0.3". Under G2 the
    // value 99.9 rounds up to 100, whose exponent 2 is no longer below the precision, so the text
    // turns scientific. Cutting five digits from the percent text removes its two extra digits and
    // the three of the scaling comma. The smallest int64_t has no positive counterpart, so its
    // sign cannot be removed by plain negation.
    const Case cases[] = {
        {TUtils::FormatString("{0:F0}", 2.5), "3"},
        {TUtils::FormatString("{0:0}", 2.5), "3"},
        {TUtils::FormatString("{0:F0}", -2.5), "-3"},
        {TUtils::FormatString("{0:0}", -2.5), "-3"},
        {TUtils::FormatString("{0:F0}", 0.5), "1"},
        {TUtils::FormatString("{0:F0}", 0.49999999999999994), "0"},
        {TUtils::FormatString("{0:F1}", 2.25), "2.3"},
        {TUtils::FormatString("{0:N1}", 1234.25), "1,234.3"},
        {TUtils::FormatString("{0:F2}", 2.675), "2.67"},
        // The custom formats round the same exact value once, so they agree with the standard ones.
        {TUtils::FormatString("{0:0.00}", 2.675), "2.67"},
        {TUtils::FormatString("{0:0}", 0.49999999999999994), "0"},
        {TUtils::FormatString("{0:0}", 16777216.0f), "16777216"},
        {TUtils::FormatString("{0:0.0}", 0.35f), "0.3"},
        {TUtils::FormatString("{0:F1}", 0.35f), "0.3"},
        {TUtils::FormatString("{0:0.################}", 0.1 + 0.2), "0.3"},
        {TUtils::FormatString("{0:P0}", 0.125), "13 %"},
        {TUtils::FormatString("{0:0%}", 0.125), "13%"},
        {TUtils::FormatString("{0:E0}", 2.5), "3E+000"},
        {TUtils::FormatString("{0:E2}", 9.995), "9.99E+000"},
        {TUtils::FormatString("{0:G2}", 2.25), "2.3"},
        {TUtils::FormatString("{0:G2}", 99.9), "1E+02"},
        // Scaling commas: each one right before the point or the end divides by a thousand.
        {TUtils::FormatString("{0:0,}", 1234567), "1235"},
        {TUtils::FormatString("{0:0,,}", 1234567), "1"},
        {TUtils::FormatString("{0:#,##0,}", 1234567890), "1,234,568"},
        {TUtils::FormatString("{0:0,.0}", 1234567.0), "1234.6"},
        {TUtils::FormatString("{0:0,}", 499), "0"},
        {TUtils::FormatString("{0:0,}", 500), "1"},
        // Huge and tiny values.
        {TUtils::FormatString("{0:0%}", 1e308), exactE310 + "%"},
        {TUtils::FormatString("{0:0%}", -1e308), "-" + exactE310 + "%"},
        {TUtils::FormatString("{0:E2}", 1e308), "1.00E+308"},
        {TUtils::FormatString("{0:0,}", 1e308), exactE310.substr(0, exactE310.size() - 5)},
        {TUtils::FormatString("{0:F2}", 5e-324), "0.00"},
        {TUtils::FormatString("{0:0%}", std::numeric_limits<int64_t>::min()), "-922337203685477580800%"},
        // Not a number and the infinities ignore the format.
        {TUtils::FormatString("{0:0%}", std::nan("")), "NaN"},
        {TUtils::FormatString("{0:P0}", inf), "Infinity"},
        {TUtils::FormatString("{0:0.00}", -inf), "-Infinity"},
        {TUtils::FormatString("{0:F2}", static_cast<float>(inf)), "Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);

    const std::string percent = TUtils::FormatString("{0:P0}", 1e308);
    // Searching backwards from position 0 can only match at the start, so this tests a prefix. The
    // digits 109,790,636 belong to the stored double, and a formatter that fills up with zeros
    // after about 17 digits would fail here.
    EXPECT_EQ(percent.rfind("10,000,000,000,000,000,109,790,636", 0), 0u) << percent.substr(0, 40);
    // The last two zeros come from the percent shift, and the 6 before them is the last digit of
    // the stored value.
    EXPECT_TRUE(percent.ends_with("600 %")) << percent.substr(percent.size() - 20);
}

// The two arguments make {3} out of range. The other texts have an unclosed brace, a stray brace,
// a name for an index, an unknown format letter and a missing width. The whole text comes back, so
// even the good {0} in the first one stays unfilled.
TEST(FormatString, ABadFormatComesBackUnchanged) {
    for (const char* bad : {"{3} and {0}", "{0", "oops }", "{x}", "{0:K9}", "{0,}"})
        EXPECT_EQ(TUtils::FormatString(bad, 1, 2), bad);
    EXPECT_EQ(TUtils::FormatString("{0:D2}", 1.5), "{0:D2}");  // D is for whole numbers only
}

TEST(FormatString, IsSafeFromSeveralThreads) {
    std::vector<std::thread> threads;
    // Every thread counts its mismatches in its own slot, so the counting needs no lock and a
    // wrong text can only come from the formatter.
    std::vector<int> bad(4, 0);
    for (int t = 0; t < 4; ++t) {
        // The thread number is copied because the loop variable changes while the threads run. The
        // vector is taken by reference and outlives them, since they are joined before the test
        // ends.
        threads.emplace_back([t, &bad] {
            for (int i = 0; i < 2000; ++i)
                if (TUtils::FormatString("{0}-{1}", t, i) != std::to_string(t) + "-" + std::to_string(i)) ++bad[t];
        });
    }
    // The counts may be read only after the joins, which make the writes of the threads visible
    // here.
    for (auto& th : threads) th.join();
    EXPECT_EQ(bad, std::vector<int>(4, 0));
}

TEST(TUtilsText, ShortenAmountTable) {
    struct Case {
        int64_t amount, threshold;
        std::string want;
    };
    // With a threshold of 0, 1500 is divided by 1000 and reads "1.5K". An amount under the
    // threshold stays whole, as 5,000,000 does under 10,000,000, and a negative amount is not
    // shortened.
    for (const Case& c : {Case{999, 0, "999"}, Case{1000, 0, "1K"}, Case{1500, 0, "1.5K"}, Case{2500000, 0, "2.5M"},
                          Case{3200000000, 0, "3.2B"}, Case{5000000, 10000000, "5000000"}, Case{-5000, 0, "-5000"}})
        EXPECT_EQ(TUtils::shortenAmount(c.amount, c.threshold, "0.#"), c.want) << c.amount;
    // The threshold of 0 in the table above would have turned this amount into thousands, while
    // here 9999 still prints in full.
    EXPECT_EQ(TUtils::shortenAmount10K(9999, "0"), "9999");
    // 1,999,999 divided by a million is 1.999999, which rounds to 2.000 at three decimals, and the
    // required zeros stay in the text.
    EXPECT_EQ(TUtils::shortenFloatAmount(1999999.0, 1000.0, "0.000"), "2.000M");
}

TEST(TUtilsText, TimerTexts) {
    // 23 * 3600 + 59 * 60 + 59 is 86399, the last second before the text switches to days and
    // drops the seconds.
    EXPECT_EQ(TUtils::formatTimer(86399), "23:59:59");
    EXPECT_EQ(TUtils::formatTimer(86400), "1d 00h 00m");
    EXPECT_EQ(TUtils::formatTimer(-1), std::string(UtilityConstants::TIMER_NEGATIVE));
    EXPECT_EQ(TUtils::formatTimer(0), "00:00:00");
    // 90061 is 25 * 3600 + 60 + 1. The hours run on past 24 because this text has no place for
    // days.
    EXPECT_EQ(TUtils::formatTimerHours(90061, "{0}|{1}|{2}"), "25|1|1");
    // A negative time counts as zero here and still goes through the caller's format.
    EXPECT_EQ(TUtils::formatTimerHours(-5, "{0}|{1}|{2}"), "0|0|0");
    // 3725 is 62 * 60 + 5, so the minutes run on past 60 in the same way.
    EXPECT_EQ(TUtils::formatTimerMins(3725, "{0}|{1}"), "62|5");
    EXPECT_EQ(TUtils::formatTimerMins(-1), "00:00");
    // The exact text is left open, and the call only has to cope with the largest count and return
    // something.
    EXPECT_EQ(TUtils::formatTimer(INT64_MAX).empty(), false);
}

TEST(TUtilsText, CutHexAndUrl) {
    EXPECT_EQ(TUtils::CutString("abcde", 5), "abcde");
    // The limit includes the three dots, so a limit of 5 leaves room for two characters of the
    // text.
    EXPECT_EQ(TUtils::CutString("abcdef", 5), "ab...");
    // The dots are never shortened themselves, so with a limit below 3 the result is longer than
    // the limit.
    EXPECT_EQ(TUtils::CutString("abcdef", 1), "...");
    // The limit counts characters and not bytes: each of the five here takes two bytes, and a
    // limit of 4 keeps one of them plus the dots.
    EXPECT_EQ(TUtils::CutString("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 4), "\xC3\xA9...");  // never splits a character

    // With an odd number of digits the last one stands alone as a low half, so "c" becomes 0x0C.
    // Spaces between digits are skipped.
    EXPECT_EQ(TUtils::strToHexByte("abc"), (std::vector<uint8_t>{0xAB, 0x0C}));
    EXPECT_EQ(TUtils::strToHexByte("0a ff"), (std::vector<uint8_t>{0x0A, 0xFF}));
    EXPECT_THROW(TUtils::strToHexByte("zz"), std::invalid_argument);
    const std::vector<uint8_t> bytes{0x01, 0xAB};
    EXPECT_EQ(TUtils::ToHexString(bytes), "01AB");
    EXPECT_EQ(TUtils::ToHexString({}), "");
    // The highest byte comes first, so 256 sets the last byte but one.
    EXPECT_EQ(TUtils::UlongToByte(1), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(TUtils::UlongToByte(256), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(TUtils::escapeStringToUrl("a b&c"), "a%20b%26c");
    // The null adds nothing, so the pieces join as "a", "1" and "2.5".
    EXPECT_EQ(TUtils::GetString("a", 1, nullptr, 2.5), "a12.5");
}

TEST(TUtilsNumbers, RoundingAndCutting) {
    struct Case {
        float n;
        int32_t want;
    };
    // Odd whole numbers lie midway between two even ones and go away from zero, 3 to 4 and -1 to
    // -2. 2.9 is nearer to 2 than to 4. A value beyond the int range stops at its upper end.
    for (const Case& c : {Case{3, 4}, Case{1, 2}, Case{2.9f, 2}, Case{-1, -2}, Case{0, 0}, Case{1e20f, INT32_MAX}})
        EXPECT_EQ(TUtils::roundToNearestEvenNumber(c.n), c.want) << c.n;
    // The digits are cut towards zero, where rounding down would give -1.24.
    EXPECT_FLOAT_EQ(TUtils::GetFloat2(-1.239f), -1.23f);
    EXPECT_FLOAT_EQ(TUtils::GetFloat1(2.99f), 2.9f);
    EXPECT_FLOAT_EQ(TUtils::GetFloat3(1.23456f), 1.234f);
    EXPECT_EQ(TUtils::GetFloat1(1e30f), static_cast<float>(INT32_MAX) / 10.f);  // saturates, no overflow
    const auto v = TUtils::calculateOffsetByDegreeAndDistance(90, 2);
    // The cosine of 90 degrees is not exactly zero in floating point, so both parts need a
    // tolerance.
    EXPECT_NEAR(v.x, 0, 1e-5);
    EXPECT_NEAR(v.y, 2, 1e-5);
}

TEST(TUtilsNumbers, RandomSignsUseOneDrawEach) {
    GameRandom::Script s;
    // The script hands these out in order. A draw below 0.5 means plus and 0.5 itself already
    // means minus. The third call uses the last two values, 0.7 for the sign and 3 for the size,
    // which gives -3.
    s.floats = {0.49f, 0.5f, 0.7f, 3.f};
    EXPECT_EQ(TUtils::randomSign(), 1);
    EXPECT_EQ(TUtils::randomSign(), -1);
    EXPECT_EQ(TUtils::signedRandomRange(1, 5), -3.f);
    // The range was asked for last, so the sign is drawn before the size, and changing that order
    // would shift scripted values.
    EXPECT_EQ(s.floatCalls.back(), (std::pair<float, float>{1, 5}));
}

// The only value is 4 and not 0, so a draw that returned the table index instead of the table
// entry would be caught.
enum class OneValue { Only = 4 };
}  // namespace
// The unnamed namespace is closed around this because a template cannot be specialized inside an
// unrelated namespace.
template <>
struct EnumNames<OneValue> {
    static constexpr std::array<std::pair<OneValue, std::string_view>, 1> table{{{OneValue::Only, "Only"}}};
};
namespace {

TEST(TUtilsNumbers, RandomEnumComesFromItsOwnGenerator) {
    GameRandom::Script s;
    EXPECT_EQ(TUtils::getRandomEnum<OneValue>(), OneValue::Only);
    // The drawn value is used directly as an index, so this relies on the values of AdFormat lying
    // between 0 and 3. If the draws are even, missing one of the four in 200 tries is practically
    // impossible.
    bool seen[4] = {};
    for (int i = 0; i < 200; ++i) seen[static_cast<int>(TUtils::getRandomEnum<AdFormat>())] = true;
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
    // The script recorded no call, so drawing an enum value does not use up numbers scripted for
    // other code.
    EXPECT_TRUE(s.intCalls.empty() && s.floatCalls.empty());
}

TEST(UiHelperText, ScreenAmounts) {
    EXPECT_EQ(UiHelper::shortenAmount10M(5000000, "$"), "$5,000,000");
    // The whole-number version divides and drops the rest, so 1,999,999 is still "1M", while the
    // double version keeps the fraction and rounds it.
    EXPECT_EQ(UiHelper::shortenAmountLong(1999999, "", 1000), "1M");
    EXPECT_EQ(UiHelper::shortenAmountDouble(1999999, "", 1000), "2M");  // 1.999999 shown with two decimals
    EXPECT_EQ(UiHelper::shortenAmountDouble(1250000, "", 1000), "1.25M");
    EXPECT_EQ(UiHelper::shortenAmountLong(999, "", 0), "999");
    EXPECT_EQ(UiHelper::shortenAmountLong(1000, "", 1000), "1K");
    // A negative amount is written in full with separators, even with a threshold of 0.
    EXPECT_EQ(UiHelper::shortenAmountLong(-5000000, "", 0), "-5,000,000");
    EXPECT_EQ(UiHelper::cashToFormattedStringLong(999, "x", 1000), "x999");
    EXPECT_EQ(UiHelper::cashToFormattedStringLong(12345, "x", 1000), "x12K");
    EXPECT_EQ(UiHelper::getFormattedLevel(7), "Lv.7");
    EXPECT_NE(UiHelper::getFormattedRelativePrice(1, 2), UiHelper::getFormattedRelativePrice(2, 2));
    // The colour tag closes right after the first number, which leaves the slash and the second
    // number uncoloured.
    EXPECT_NE(UiHelper::getFormattedRelativePrice(1, 2).find("1</color>/2"), std::string::npos);
}

}  // namespace
