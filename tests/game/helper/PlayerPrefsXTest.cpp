/*
 * Checks the array and value formats that are packed into string preferences. Some tests pin the
 * stored bytes, because data already saved must stay readable; others write and read back, or feed
 * in damaged values. Three outcomes are kept apart throughout: a missing key gives the caller's
 * default, a stored empty array stays empty, and a value that does not fit gives a fixed bad-data
 * result instead of the default. Writes stay in memory until Save is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kestrum/Utility/PlayerPrefsX.h"
#include "engine/core/Prefs.h"
#include "support/Headless.h"

namespace {

using P = PlayerPrefsX;

// Returns the raw bytes behind a key, so a test can compare the layout itself and not just what
// the getters make of it. A value that does not decode is recorded as a failure, but the test goes
// on.
std::vector<uint8_t> storedBlock(const std::string& key) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(P::base64Decode(engine::Prefs::getString(key), bytes));
    return bytes;
}

class PlayerPrefsXTest : public vessim::test::HeadlessTest {};

TEST_F(PlayerPrefsXTest, PackedLayoutsAreFixedByteForByte) {
    ASSERT_TRUE(P::SetIntArray("ints", {1, 256}));
    // A type byte, then four bytes per integer with the lowest first, so 256 is stored as 00 01 00
    // 00.
    EXPECT_EQ(storedBlock("ints"), (std::vector<uint8_t>{0x01, 0x01, 0, 0, 0, 0x00, 0x01, 0, 0}));
    EXPECT_EQ(P::GetIntArray("ints"), (std::vector<int32_t>{1, 256}));

    ASSERT_TRUE(P::SetBoolArray("bools", {true, false, true}));
    // Booleans carry a four-byte count after the type byte, because the bits alone cannot show
    // where the array ends. The bits fill from the lowest up: true, false, true is 1 + 4 = 5.
    EXPECT_EQ(storedBlock("bools"), (std::vector<uint8_t>{0x02, 0x03, 0, 0, 0, 0x05}));
    EXPECT_EQ(P::GetBoolArray("bools"), (std::vector<bool>{true, false, true}));

    ASSERT_TRUE(P::SetFloatArray("floats", {1.0f, -2.5f}));
    // Floats are stored as their IEEE bits, lowest byte first: 1.0 is 3F800000 and -2.5 is
    // C0200000.
    EXPECT_EQ(storedBlock("floats"), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x20, 0xC0}));

    ASSERT_TRUE(P::SetStringArray("strings", {"ab", "", "c"}));
    const std::string text = engine::Prefs::getString("strings");
    // String arrays have two parts: a base64 header with the type and one length per string, then
    // the joined text after the separator. The lengths 2, 0 and 1 cut "abc" back into "ab", "" and
    // "c".
    const size_t sep = text.find('|');
    ASSERT_NE(sep, std::string::npos);
    std::vector<uint8_t> header;
    ASSERT_TRUE(P::base64Decode(text.substr(0, sep), header));
    EXPECT_EQ(header, (std::vector<uint8_t>{0x03, 0x02, 0x00, 0x01}));
    EXPECT_EQ(text.substr(sep + 1), "abc");
    EXPECT_EQ(P::GetStringArray("strings"), (std::vector<std::string>{"ab", "", "c"}));
}

TEST_F(PlayerPrefsXTest, EveryArrayKindRoundTrips) {
    P::SetVector2Array("v2", {{1, 2}, {-3, 4.5f}});
    P::SetVector3Array("v3", {{1, 2, 3}});
    P::SetQuaternionArray("q", {{0.1f, 0.2f, 0.3f, 0.9f}});
    P::SetColorArray("c", {{1, 0.5f, 0.25f, 0.75f}, {0, 0, 0, 1}});
    // Exact comparison works because the float bits are stored unchanged, with no rounding through
    // text.
    EXPECT_EQ(P::GetVector2Array("v2"), (std::vector<engine::Vector2>{{1, 2}, {-3, 4.5f}}));
    EXPECT_EQ(P::GetVector3Array("v3"), (std::vector<engine::Vector3>{{1, 2, 3}}));
    EXPECT_EQ(P::GetQuaternionArray("q"), (std::vector<P::Quaternion>{{0.1f, 0.2f, 0.3f, 0.9f}}));
    EXPECT_EQ(P::GetColorArray("c").size(), 2u);
    EXPECT_EQ(P::GetColorArray("c")[0], (engine::Color{1, 0.5f, 0.25f, 0.75f}));

    P::SetVector3("pos", {1, 2, 3});
    P::SetQuaternion("rot", {0, 0, 1, 0});
    P::SetColor("tint", {0.2f, 0.4f, 0.6f, 0.8f});
    EXPECT_EQ(P::GetVector3("pos"), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(P::GetQuaternion("rot"), (P::Quaternion{0, 0, 1, 0}));
    EXPECT_EQ(P::GetColor("tint"), (engine::Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

TEST_F(PlayerPrefsXTest, MissingKeysGiveTheCallersDefaultAndStoredEmptyArraysStayEmpty) {
    EXPECT_TRUE(P::GetIntArray("none").empty());
    // The last two arguments are the default element and how many of them to return.
    EXPECT_EQ(P::GetIntArray("none", 7, 3), (std::vector<int32_t>{7, 7, 7}));
    EXPECT_EQ(P::GetBoolArray("none", true, 2), (std::vector<bool>{true, true}));
    EXPECT_EQ(P::GetStringArray("none", "x", 2), (std::vector<std::string>{"x", "x"}));
    // A negative default count gives an empty array.
    EXPECT_TRUE(P::GetFloatArray("none", 1.f, -5).empty());
    EXPECT_EQ(P::GetVector2("none", {4, 5}), (engine::Vector2{4, 5}));
    // Without a default from the caller, a missing quaternion reads as the identity, not as four
    // zeros.
    EXPECT_EQ(P::GetQuaternion("none"), (P::Quaternion{0, 0, 0, 1}));

    P::SetIntArray("empty", {});
    // Only the type byte is stored. The key exists, so the default of four nines must not be used.
    EXPECT_EQ(storedBlock("empty"), (std::vector<uint8_t>{0x01}));
    EXPECT_TRUE(P::GetIntArray("empty", 9, 4).empty());
}

TEST_F(PlayerPrefsXTest, BlocksThatDoNotFitTheirFormatReadAsBadData) {
    P::SetIntArray("ints", {5});
    // The type byte is checked before the data, so integers are not reinterpreted as floats.
    EXPECT_TRUE(P::GetFloatArray("ints").empty());
    EXPECT_TRUE(h.logged("ints is not a Float array"));

    // A two-float array is too short for a vector of three.
    P::SetFloatArray("two", {1, 2});
    EXPECT_EQ(P::GetVector3("two"), (engine::Vector3{0, 0, 0}));
    // The key exists, so the bad-data result is zero even though the caller passed sevens.
    EXPECT_EQ(P::GetVector3("two", {7, 7, 7}), (engine::Vector3{0, 0, 0}));

    // One byte short of a whole element.
    engine::Prefs::setString("short", P::base64Encode({0x01, 0x01, 0x00, 0x00}));
    // Three bytes follow the type byte where an integer needs four; the whole block is rejected
    // and the default is not used either.
    EXPECT_TRUE(P::GetIntArray("short", 3, 3).empty());
    EXPECT_TRUE(h.logged("Corrupt preference file for short"));

    // Booleans whose count claims more than the stored bits read the rest as false.
    engine::Prefs::setString("bits", P::base64Encode({0x02, 10, 0, 0, 0, 0xFF}));
    // The count says ten but one byte holds only eight bits, so the last two read as false.
    EXPECT_EQ(P::GetBoolArray("bits"), (std::vector<bool>{true, true, true, true, true, true, true, true, false, false}));
}

struct CorruptCase {
    const char* name;
    std::string stored;
};

TEST_F(PlayerPrefsXTest, CorruptValuesReadAsTheBadDataResultWithoutThrowing) {
    // Each row breaks another rule. "AQE" has three characters where base64 needs a multiple of
    // four. The huge count claims 2147483647 booleans with no bits behind it, and the negative one
    // reads as -1. The truncated strings promise five units but bring three.
    const std::vector<CorruptCase> cases = {
        {"not base64", "@@@@"},
        {"bad length", "AQE"},
        {"padding inside", "AQ==AQAA"},
        {"huge bool count", P::base64Encode({0x02, 0xFF, 0xFF, 0xFF, 0x7F})},
        {"negative bool count", P::base64Encode({0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
        {"count above the bound", P::base64Encode({0x02, 0x01, 0x00, 0x01, 0x00})},  // 65537
        {"truncated strings", P::base64Encode({0x03, 0x05}) + "|abc"},
        {"string header not base64", "A!B=|abc"},
        {"no separator", "AwI=abc"},
        {"separator too early", "Aw|"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::setString("bad", c.stored);
        // The defaults passed here differ from the expected results on purpose, so a getter that
        // wrongly fell back to its default would be noticed. Bad data reads as empty arrays, a
        // zero vector, the identity quaternion and a clear colour.
        EXPECT_NO_THROW({
            EXPECT_TRUE(P::GetIntArray("bad", 1, 2).empty());
            EXPECT_TRUE(P::GetFloatArray("bad").empty());
            EXPECT_TRUE(P::GetBoolArray("bad", true, 3).empty());
            EXPECT_TRUE(P::GetStringArray("bad", "d", 2).empty());
            EXPECT_EQ(P::GetVector2("bad", {3, 3}), (engine::Vector2{0, 0}));
            EXPECT_EQ(P::GetQuaternion("bad", {1, 1, 1, 1}), (P::Quaternion{0, 0, 0, 1}));
            EXPECT_EQ(P::GetColor("bad", engine::Color::white()), engine::Color::clear());
            P::ShowArrayType("bad");
        });
    }
}

TEST_F(PlayerPrefsXTest, StringArraysCountSixteenBitCodeUnits) {
    // "é" is one code unit, the emoji two (a surrogate pair), so 127 emoji make 254 units.
    std::string emoji;
    for (int i = 0; i < 127; ++i) emoji += "\xF0\x9F\x8E\x83";
    // The lengths in units are 4, 254 and 255, while the first two take 5 and 508 bytes in UTF-8.
    // 255 is the largest length that fits the header's single byte.
    const std::vector<std::string> values = {"caf\xC3\xA9", emoji, std::string(255, 'x')};
    ASSERT_TRUE(P::SetStringArray("s", values));
    std::vector<uint8_t> header;
    const std::string text = engine::Prefs::getString("s");
    ASSERT_TRUE(P::base64Decode(text.substr(0, text.find('|')), header));
    EXPECT_EQ(header, (std::vector<uint8_t>{0x03, 4, 254, 255}));
    EXPECT_EQ(P::GetStringArray("s"), values);

    // 256 units or more, or text that is not UTF-8, is refused and the earlier value stays.
    EXPECT_FALSE(P::SetStringArray("s", {"ok", std::string(300, 'y')}));
    // 128 emoji make 256 units, one more than the byte can hold.
    EXPECT_FALSE(P::SetStringArray("s", {emoji + "\xF0\x9F\x8E\x83"}));
    EXPECT_FALSE(P::SetStringArray("s", {"\xFF\xFE"}));
    EXPECT_EQ(P::GetStringArray("s"), values);
}

TEST_F(PlayerPrefsXTest, LongsAndBooleansUseTwoIntegersAndOne) {
    P::SetLong("xp", -2);
    // As 64 bits, -2 is FFFFFFFF FFFFFFFE: the low half reads as -2 and the high half as -1.
    EXPECT_EQ(engine::Prefs::getInt("xp_lowBits", 0), -2);
    EXPECT_EQ(engine::Prefs::getInt("xp_highBits", 0), -1);
    EXPECT_EQ(P::GetLong("xp"), -2);
    // The low half, 9ABCDEF0, has its top bit set. Joining the halves must not extend that sign,
    // or the high half would be lost.
    P::SetLong("big", 0x123456789ABCDEF0LL);
    EXPECT_EQ(P::GetLong("big"), 0x123456789ABCDEF0LL);
    // A missing half reads as that half of the default.
    engine::Prefs::deleteKey("big_highBits");
    // The high half comes from the default, 7FFFFFFF, and the low half is still the stored
    // 9ABCDEF0.
    EXPECT_EQ(P::GetLong("big", 0x7FFFFFFF00000000LL), 0x7FFFFFFF9ABCDEF0LL);
    EXPECT_EQ(P::GetLong("none", -5), -5);

    P::SetBool("flag", true);
    EXPECT_EQ(engine::Prefs::getInt("flag", 0), 1);
    EXPECT_TRUE(P::GetBool("flag"));
    engine::Prefs::setInt("flag", 2);  // only 1 is true
    EXPECT_FALSE(P::GetBool("flag"));
    EXPECT_TRUE(P::GetBool("none", true));
    EXPECT_FALSE(P::GetBool("none"));
}

TEST_F(PlayerPrefsXTest, Base64FollowsTheStandardAlphabetWithPadding) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* text;
    };
    // One, two and three bytes cover both padding lengths and none. The last row encodes to the
    // values 62 and 63 in turn, the only two that use + and /.
    for (const Case& c : std::vector<Case>{{{}, ""}, {{0x66}, "Zg=="}, {{0x66, 0x6F}, "Zm8="},
                                           {{0x66, 0x6F, 0x6F}, "Zm9v"}, {{0xFB, 0xFF, 0xBF}, "+/+/"}}) {
        EXPECT_EQ(P::base64Encode(c.bytes), c.text);
        std::vector<uint8_t> back;
        EXPECT_TRUE(P::base64Decode(c.text, back));
        EXPECT_EQ(back, c.bytes);
    }
    std::vector<uint8_t> out;
    // Decoding is strict: a wrong length, padding in the wrong place, and spaces or line breaks
    // are refused, not skipped. "Z===" carries only six bits, too few for a byte.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm 9", "Zm9v\n", "=Zg="}) EXPECT_FALSE(P::base64Decode(bad, out)) << bad;
}

TEST_F(PlayerPrefsXTest, WritesReachDiskOnlyWithSave) {
    P::SetIntArray("gems", {3, 4});
    // Restarting without Save loses the array; the same write followed by Save survives.
    h.restart();
    EXPECT_TRUE(P::GetIntArray("gems").empty());
    P::SetIntArray("gems", {3, 4});
    P::Save();
    h.restart();
    EXPECT_EQ(P::GetIntArray("gems"), (std::vector<int32_t>{3, 4}));
}

}  // namespace
