/*
 * Packs typed values into a preference store used here through integers and strings, and unpacks
 * them with checks. Array setters build a byte block or header, encode it as Base64 and pass the
 * text to storeText. Getters go the opposite way through the read functions, whose Missing, Bad or
 * Ok result lets defaults apply to absent keys but not to damaged ones. Packing supplies the tag
 * and component order of number arrays, and single vectors, quaternions and colours travel as
 * float arrays. Writer and reader share no layout description beyond this, so a change to one side
 * needs the same change on the other.
 */
#include "Kestrum/Utility/PlayerPrefsX.h"

#include <algorithm>
#include <array>
#include <bit>
#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

using ArrayType = PlayerPrefsX::ArrayType;
using Quaternion = PlayerPrefsX::Quaternion;

// Both suffixes are part of the stored key names. Changing one would make 64-bit values saved
// earlier unreachable.
constexpr std::string_view LOW_HALF_SUFFIX = "_lowBits";
constexpr std::string_view HIGH_HALF_SUFFIX = "_highBits";
constexpr char16_t STRING_SEPARATOR = u'|';  // never a Base64 character
constexpr std::string_view MSG_CORRUPT = "Corrupt preference file for ";
constexpr std::string_view MSG_NOT_BOOL = " is not a boolean array";
constexpr std::string_view MSG_NOT_STRING = " is not a string array";
// The 255 is fixed text that matches MAX_STRING_UNITS - 1; the two have to change together.
constexpr std::string_view MSG_STRING_TOO_LONG = "Strings must be 255 characters or less for array ";
constexpr std::string_view MSG_STRING_NOT_UTF8 = "Strings must be valid UTF-8 for array ";
constexpr std::string_view MSG_BOOL_TOO_MANY = "Too many booleans for array ";

// A character's position is its 6-bit value. The encoder indexes this table and the decoder
// searches it, so the order is part of the stored format.
constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string cat(std::string_view a, std::string_view b) {
    std::string s(a);
    s += b;
    return s;
}

void logCorrupt(const std::string& key) { engine::Log::error(cat(MSG_CORRUPT, key)); }

// A write that the store refuses (it raises) reports false and nothing else.
bool storeText(const std::string& key, const std::string& text) {
    try {
        engine::Prefs::setString(key, text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Missing and Bad both leave an empty result, but they are kept apart because the getters with a
// default substitute it for Missing alone.
enum class Read { Missing, Bad, Ok };

// The decoded block under a key. Invalid Base64 is damage, like any other misfit.
Read readBlock(const std::string& key, std::vector<uint8_t>& block) {
    // Asked before reading, so that an absent key is not confused with a stored empty text, which
    // decodes to an empty block.
    if (!engine::Prefs::hasKey(key)) return Read::Missing;
    if (!PlayerPrefsX::base64Decode(engine::Prefs::getString(key), block)) {
        logCorrupt(key);
        return Read::Bad;
    }
    return Read::Ok;
}

// Writes the lowest byte first by shifting, so the stored bytes do not depend on the machine's
// byte order: 0x3F800000 (1.0f) becomes 00 00 80 3F. The caller must have sized the block to hold
// at + 4 bytes.
void putUint32(std::vector<uint8_t>& block, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) block[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
// The inverse of putUint32. There is no bounds check, so callers test the block size first.
uint32_t getUint32(const std::vector<uint8_t>& block, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(block[at + i]) << (8 * i);
    return v;
}

// Copies the bit pattern instead of converting the number, so fractions, negative zero and
// infinities come back exactly as they were stored.
uint32_t bitsOf(float f) { return std::bit_cast<uint32_t>(f); }
float floatOf(uint32_t u) { return std::bit_cast<float>(u); }

// How each element kind of a number array is laid out: its tag and its 32-bit components.
template <class E>
struct Packing;
// The specialisations share one contract: put fills exactly `components` words and get reads them
// back in the same order. The tag and that order are in saved data, so altering either changes how
// existing values are read.
template <>
struct Packing<float> {
    static constexpr ArrayType tag = ArrayType::Float;
    static constexpr size_t components = 1;
    static void put(const float& v, uint32_t* o) { o[0] = bitsOf(v); }
    static float get(const uint32_t* i) { return floatOf(i[0]); }
};
template <>
struct Packing<int32_t> {
    static constexpr ArrayType tag = ArrayType::Int32;
    static constexpr size_t components = 1;
    // The casts to and from uint32_t keep the bits, so negative numbers survive: -1 is stored as
    // FF FF FF FF.
    static void put(const int32_t& v, uint32_t* o) { o[0] = static_cast<uint32_t>(v); }
    static int32_t get(const uint32_t* i) { return static_cast<int32_t>(i[0]); }
};
template <>
struct Packing<engine::Vector2> {
    static constexpr ArrayType tag = ArrayType::Vector2;
    static constexpr size_t components = 2;
    static void put(const engine::Vector2& v, uint32_t* o) {
        o[0] = bitsOf(v.x);
        o[1] = bitsOf(v.y);
    }
    static engine::Vector2 get(const uint32_t* i) { return {floatOf(i[0]), floatOf(i[1])}; }
};
template <>
struct Packing<engine::Vector3> {
    static constexpr ArrayType tag = ArrayType::Vector3;
    static constexpr size_t components = 3;
    static void put(const engine::Vector3& v, uint32_t* o) {
        o[0] = bitsOf(v.x);
        o[1] = bitsOf(v.y);
        o[2] = bitsOf(v.z);
    }
    static engine::Vector3 get(const uint32_t* i) { return {floatOf(i[0]), floatOf(i[1]), floatOf(i[2])}; }
};
template <>
struct Packing<Quaternion> {
    static constexpr ArrayType tag = ArrayType::Quaternion;
    static constexpr size_t components = 4;
    static void put(const Quaternion& q, uint32_t* o) {
        o[0] = bitsOf(q.x);
        o[1] = bitsOf(q.y);
        o[2] = bitsOf(q.z);
        o[3] = bitsOf(q.w);
    }
    static Quaternion get(const uint32_t* i) { return {floatOf(i[0]), floatOf(i[1]), floatOf(i[2]), floatOf(i[3])}; }
};
template <>
struct Packing<engine::Color> {
    static constexpr ArrayType tag = ArrayType::Color;
    static constexpr size_t components = 4;
    static void put(const engine::Color& c, uint32_t* o) {
        o[0] = bitsOf(c.r);
        o[1] = bitsOf(c.g);
        o[2] = bitsOf(c.b);
        o[3] = bitsOf(c.a);
    }
    static engine::Color get(const uint32_t* i) { return {floatOf(i[0]), floatOf(i[1]), floatOf(i[2]), floatOf(i[3])}; }
};

template <class E>
bool setNumbers(const std::string& key, const std::vector<E>& array) {
    using P = Packing<E>;
    // One tag byte plus four bytes per component: two Vector3 values need 1 + 4 * 3 * 2 = 25
    // bytes. An empty array still stores its tag, which makes it distinct from a missing key.
    std::vector<uint8_t> block(1 + 4 * P::components * array.size());
    block[0] = static_cast<uint8_t>(P::tag);
    size_t cursor = 1;
    for (const E& e : array) {
        std::array<uint32_t, P::components> parts{};
        P::put(e, parts.data());
        for (uint32_t part : parts) {
            putUint32(block, cursor, part);
            cursor += 4;
        }
    }
    return storeText(key, PlayerPrefsX::base64Encode(block));
}

template <class E>
Read readNumbers(const std::string& key, std::vector<E>& out) {
    using P = Packing<E>;
    // Cleared before anything can fail, so a Missing or Bad result always comes with an empty
    // vector.
    out.clear();
    std::vector<uint8_t> block;
    const Read r = readBlock(key, block);
    if (r != Read::Ok) return r;
    const size_t elementBytes = 4 * P::components;
    // The part after the tag must be a whole number of elements, which also keeps the reads below
    // inside the block. This runs before the tag test, so an array of another kind may be logged
    // as corrupt: one stored int leaves 4 bytes, which is no multiple of the 8 a Vector2 takes.
    if (block.empty() || (block.size() - 1) % elementBytes != 0) {
        logCorrupt(key);
        return Read::Bad;
    }
    // The tag is what separates kinds of equal size, such as int from float or Quaternion from
    // Color; without this test their bits would be reinterpreted silently.
    if (block[0] != static_cast<uint8_t>(P::tag)) {
        engine::Log::error(key + " is not a " + std::string(PlayerPrefsX::arrayTypeName(P::tag)) + " array");
        return Read::Bad;
    }
    const size_t count = (block.size() - 1) / elementBytes;
    out.reserve(count);
    size_t cursor = 1;
    for (size_t n = 0; n < count; ++n) {
        std::array<uint32_t, P::components> parts{};
        for (auto& part : parts) {
            part = getUint32(block, cursor);
            cursor += 4;
        }
        out.push_back(P::get(parts.data()));
    }
    return Read::Ok;
}

template <class E>
std::vector<E> getNumbers(const std::string& key) {
    std::vector<E> out;
    // The status is dropped on purpose of the signature: missing and damaged both give the empty
    // vector.
    readNumbers(key, out);
    return out;
}

template <class E>
std::vector<E> filled(const E& value, int size) {
    // A negative size counts as 0. Cast directly to size_t it would turn into an enormous length.
    return std::vector<E>(static_cast<size_t>(std::max(size, 0)), value);
}

template <class E>
std::vector<E> getNumbers(const std::string& key, const E& defaultValue, int defaultSize) {
    std::vector<E> out;
    // A damaged array, or one stored empty, stays empty here and does not take the default.
    if (readNumbers(key, out) == Read::Missing) return filled(defaultValue, defaultSize);
    return out;
}

// --- UTF-8 <-> UTF-16, for the code-unit lengths of string arrays ---

bool utf8ToUtf16(std::string_view s, std::u16string& out) {
    out.clear();
    size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<uint8_t>(s[i]);
        uint32_t cp = 0;
        size_t len = 0;
        // The lead byte's high bits give the sequence length, and the mask keeps its payload bits.
        // A continuation byte (10xxxxxx) in lead position matches no branch and is refused.
        if (b0 < 0x80) {
            cp = b0;
            len = 1;
        } else if ((b0 & 0xE0) == 0xC0) {
            cp = b0 & 0x1F;
            len = 2;
        } else if ((b0 & 0xF0) == 0xE0) {
            cp = b0 & 0x0F;
            len = 3;
        } else if ((b0 & 0xF8) == 0xF0) {
            cp = b0 & 0x07;
            len = 4;
        } else {
            return false;
        }
        // Tested before the continuation bytes are read, so a sequence cut off at the end of the
        // text fails instead of running past it.
        if (i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            const auto b = static_cast<uint8_t>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Smallest code point that needs each length, indexed by len. It refuses overlong forms:
        // C0 80 decodes to 0, which is below the 0x80 required of two bytes. The same test
        // excludes surrogates and values past the Unicode limit.
        static constexpr uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        if (cp >= 0x10000) {
            // Code points beyond 16 bits become two units. U+1F600 leaves 0xF600, whose upper ten
            // bits give D83D and lower ten DE00, so such a character counts as 2 towards a
            // string's length.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return true;
}

// Picks the shortest UTF-8 form for the code point, for example U+00E9 becomes C3 A9. The value is
// not validated, so callers pass no surrogates and nothing above 0x10FFFF.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A surrogate left alone (a length that cut a pair in two) becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const uint32_t u = s[i];
        // The bound on i + 1 has to come before the look at the next unit, since a high surrogate
        // may be the last one.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // Reverses the split done in utf8ToUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // U+1F600. The extra ++i skips the low half just used.
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (s[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

// Does not go through readBlock, because only the part before the separator is Base64. Stored
// lengths count UTF-16 units, so the whole text is converted before it is cut up. For example,
// {"ab", "c"} is stored as AwIB|abc: the header bytes are 3, 2, 1.
Read readStrings(const std::string& key, std::vector<std::string>& out) {
    out.clear();
    if (!engine::Prefs::hasKey(key)) return Read::Missing;
    std::u16string text;
    if (!utf8ToUtf16(engine::Prefs::getString(key), text)) {
        logCorrupt(key);
        return Read::Bad;
    }
    // The first separator ends the header. Later ones belong to the strings, which may contain
    // that character freely. The shortest header is the tag alone, four Base64 characters, so an
    // empty array reads from "Aw==|".
    const size_t separator = text.find(STRING_SEPARATOR);
    if (separator == std::u16string::npos || separator < 4) {
        logCorrupt(key);
        return Read::Bad;
    }
    std::string headerText;
    // A non-ASCII unit becomes a zero character, which is not in the Base64 alphabet, so decoding
    // fails. Plain narrowing could turn it into a valid letter.
    for (size_t i = 0; i < separator; ++i) headerText += static_cast<char>(text[i] < 0x80 ? text[i] : 0);
    std::vector<uint8_t> header;
    if (!PlayerPrefsX::base64Decode(headerText, header) || header.empty()) {
        logCorrupt(key);
        return Read::Bad;
    }
    if (header[0] != static_cast<uint8_t>(ArrayType::String)) {
        engine::Log::error(cat(key, MSG_NOT_STRING));
        return Read::Bad;
    }
    size_t position = separator + 1;
    std::vector<std::string> strings;
    for (size_t i = 1; i < header.size(); ++i) {
        const size_t length = header[i];
        // Lengths come from stored data, so each is checked against the text that remains before
        // cutting. A length of 0 is valid and yields an empty string.
        if (text.size() < position + length) {
            logCorrupt(key);
            return Read::Bad;
        }
        strings.push_back(utf16ToUtf8(std::u16string_view(text).substr(position, length)));
        position += length;
    }
    // Handed over once all strings have fitted, so damage halfway through gives an empty result
    // and not a partial list.
    out = std::move(strings);
    return Read::Ok;
}

Read readBools(const std::string& key, std::vector<bool>& out) {
    out.clear();
    std::vector<uint8_t> block;
    const Read r = readBlock(key, block);
    if (r != Read::Ok) return r;
    // Tag and count take 5 bytes, and even an array of no booleans has them.
    if (block.size() < 5) {
        logCorrupt(key);
        return Read::Bad;
    }
    if (block[0] != static_cast<uint8_t>(ArrayType::Bool)) {
        engine::Log::error(cat(key, MSG_NOT_BOOL));
        return Read::Bad;
    }
    // Read as signed, so a stored count of 0x80000000 or more turns negative and is refused along
    // with those above the limit. This comes before the resize, which bounds the memory a damaged
    // count can request.
    const auto count = static_cast<int32_t>(getUint32(block, 1));
    if (count < 0 || count > PlayerPrefsX::MAX_BOOL_COUNT) {
        logCorrupt(key);
        return Read::Bad;
    }
    out.resize(static_cast<size_t>(count), false);
    const size_t storedBits = (block.size() - 5) * 8;
    // Element 10 is bit 2 of byte 5 + 1. The storedBits limit keeps a count larger than the block
    // from reading past its end; elements without stored bits stay false.
    for (size_t i = 0; i < out.size() && i < storedBits; ++i) out[i] = (block[5 + i / 8] >> (i % 8)) & 1;
    return Read::Ok;
}

}  // namespace

// --- Base64 ---

std::string PlayerPrefsX::base64Encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Three bytes, or a final one or two, become four characters, so this is the exact output
    // length.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        // Up to three bytes are lined up from the top of a 24-bit value and cut into four 6-bit
        // digits. Places for absent bytes hold zero and the digits made wholly of them are written
        // as '='. The single byte 3 gives digits 0 and 48, hence "Aw==".
        uint32_t v = static_cast<uint32_t>(bytes[i]) << 16;
        if (left > 1) v |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (left > 2) v |= bytes[i + 2];
        out += BASE64_ALPHABET[(v >> 18) & 63];
        out += BASE64_ALPHABET[(v >> 12) & 63];
        out += left > 1 ? BASE64_ALPHABET[(v >> 6) & 63] : '=';
        out += left > 2 ? BASE64_ALPHABET[v & 63] : '=';
    }
    return out;
}

bool PlayerPrefsX::base64Decode(std::string_view text, std::vector<uint8_t>& out) {
    // On failure out may hold the groups decoded so far, so callers must use it only after a true
    // result. Empty text is valid and gives no bytes.
    out.clear();
    if (text.size() % 4 != 0) return false;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        uint32_t v = 0;
        int padding = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=') {
                // Padding only at the end, only in the last two places, and nothing after it.
                if (!last || k < 2) return false;
                // Padding still shifts, which keeps the real digits aligned at the top. "Aw=="
                // ends as 0x030000, so the first byte is 3 and the two padding marks suppress the
                // other two.
                ++padding;
                v <<= 6;
                continue;
            }
            if (padding > 0) return false;
            const size_t d = BASE64_ALPHABET.find(c);
            if (d == std::string_view::npos) return false;
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        // The narrowing casts keep the low 8 bits of each shifted value, so no masks are needed.
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(v >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(v));
    }
    return true;
}

std::string_view PlayerPrefsX::arrayTypeName(ArrayType type) {
    switch (type) {
        case ArrayType::Float: return "Float";
        case ArrayType::Int32: return "Int32";
        case ArrayType::Bool: return "Bool";
        case ArrayType::String: return "String";
        case ArrayType::Vector2: return "Vector2";
        case ArrayType::Vector3: return "Vector3";
        case ArrayType::Quaternion: return "Quaternion";
        case ArrayType::Color: return "Color";
    }
    // Reached when the value matches no enumerator, which is possible for a tag cast from a stored
    // byte.
    return "Unknown";
}

// --- Scalars ---

bool PlayerPrefsX::SetBool(const std::string& name, bool value) {
    // A refusal by the store arrives as an exception and is turned into a false result.
    try {
        engine::Prefs::setInt(name, value ? 1 : 0);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Exactly 1 means true. Any other stored integer, such as 2 or -1, reads as false.
bool PlayerPrefsX::GetBool(const std::string& name) { return engine::Prefs::getInt(name, 0) == 1; }

bool PlayerPrefsX::GetBool(const std::string& name, bool defaultValue) {
    return engine::Prefs::getInt(name, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsX::SetLong(const std::string& key, int64_t value) {
    // Going through unsigned makes the split a plain cut of bits: 0x100000002 stores 2 in the low
    // key and 1 in the high key, and -1 stores -1 in both.
    const auto bits = static_cast<uint64_t>(value);
    engine::Prefs::setInt(cat(key, LOW_HALF_SUFFIX), static_cast<int32_t>(static_cast<uint32_t>(bits)));
    engine::Prefs::setInt(cat(key, HIGH_HALF_SUFFIX), static_cast<int32_t>(static_cast<uint32_t>(bits >> 32)));
}

int64_t PlayerPrefsX::GetLong(const std::string& key) { return GetLong(key, 0); }

int64_t PlayerPrefsX::GetLong(const std::string& key, int64_t defaultValue) {
    // The default is split like a stored value, because each half falls back separately. With both
    // keys absent the halves join to the default again.
    const auto defaultBits = static_cast<uint64_t>(defaultValue);
    const auto low = static_cast<uint32_t>(
        engine::Prefs::getInt(cat(key, LOW_HALF_SUFFIX), static_cast<int32_t>(static_cast<uint32_t>(defaultBits))));
    const auto high = static_cast<uint32_t>(
        engine::Prefs::getInt(cat(key, HIGH_HALF_SUFFIX), static_cast<int32_t>(static_cast<uint32_t>(defaultBits >> 32))));
    // low must be unsigned here. A signed half with its top bit set, as in 0x80000000, would be
    // sign-extended when widened and overwrite the high half with ones.
    return static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | low);
}

// These four store ordinary float arrays, so the tag says Float and the original kind is not
// recorded. The component order must match the index order in the getters below.
bool PlayerPrefsX::SetVector2(const std::string& key, engine::Vector2 v) { return SetFloatArray(key, {v.x, v.y}); }
bool PlayerPrefsX::SetVector3(const std::string& key, engine::Vector3 v) { return SetFloatArray(key, {v.x, v.y, v.z}); }
bool PlayerPrefsX::SetQuaternion(const std::string& key, Quaternion q) { return SetFloatArray(key, {q.x, q.y, q.z, q.w}); }
bool PlayerPrefsX::SetColor(const std::string& key, engine::Color c) { return SetFloatArray(key, {c.r, c.g, c.b, c.a}); }

engine::Vector2 PlayerPrefsX::GetVector2(const std::string& key) {
    const auto f = GetFloatArray(key);
    // Guards the indexing, since a missing or damaged key gives an empty array. A longer float
    // array is accepted and its extra elements are ignored.
    if (f.size() < 2) return {};
    return {f[0], f[1]};
}
engine::Vector2 PlayerPrefsX::GetVector2(const std::string& key, engine::Vector2 defaultValue) {
    // The default covers an absent key only; a value that is present but unreadable gives what the
    // one-argument form returns. The other getters of this group follow the same rule.
    return engine::Prefs::hasKey(key) ? GetVector2(key) : defaultValue;
}
engine::Vector3 PlayerPrefsX::GetVector3(const std::string& key) {
    const auto f = GetFloatArray(key);
    if (f.size() < 3) return {};
    return {f[0], f[1], f[2]};
}
engine::Vector3 PlayerPrefsX::GetVector3(const std::string& key, engine::Vector3 defaultValue) {
    return engine::Prefs::hasKey(key) ? GetVector3(key) : defaultValue;
}
PlayerPrefsX::Quaternion PlayerPrefsX::GetQuaternion(const std::string& key) {
    const auto f = GetFloatArray(key);
    // The empty braces use the member defaults, so w is 1 and the result is the identity rotation,
    // not four zeros.
    if (f.size() < 4) return {};
    return {f[0], f[1], f[2], f[3]};
}
PlayerPrefsX::Quaternion PlayerPrefsX::GetQuaternion(const std::string& key, Quaternion defaultValue) {
    return engine::Prefs::hasKey(key) ? GetQuaternion(key) : defaultValue;
}
engine::Color PlayerPrefsX::GetColor(const std::string& key) {
    const auto f = GetFloatArray(key);
    if (f.size() < 4) return engine::Color::clear();
    return {f[0], f[1], f[2], f[3]};
}
engine::Color PlayerPrefsX::GetColor(const std::string& key, engine::Color defaultValue) {
    return engine::Prefs::hasKey(key) ? GetColor(key) : defaultValue;
}

// --- Number arrays ---

bool PlayerPrefsX::SetFloatArray(const std::string& key, const std::vector<float>& a) { return setNumbers(key, a); }
bool PlayerPrefsX::SetIntArray(const std::string& key, const std::vector<int32_t>& a) { return setNumbers(key, a); }
bool PlayerPrefsX::SetVector2Array(const std::string& key, const std::vector<engine::Vector2>& a) { return setNumbers(key, a); }
bool PlayerPrefsX::SetVector3Array(const std::string& key, const std::vector<engine::Vector3>& a) { return setNumbers(key, a); }
// The element type selects the Packing. Quaternion and Color elements are both 16 bytes, and their
// different tags keep one from being read as the other.
bool PlayerPrefsX::SetQuaternionArray(const std::string& key, const std::vector<Quaternion>& a) { return setNumbers(key, a); }
bool PlayerPrefsX::SetColorArray(const std::string& key, const std::vector<engine::Color>& a) { return setNumbers(key, a); }

std::vector<float> PlayerPrefsX::GetFloatArray(const std::string& key) { return getNumbers<float>(key); }
// The element type is deduced from the default value d, and n is the length of the array built
// when the key is missing.
std::vector<float> PlayerPrefsX::GetFloatArray(const std::string& key, float d, int n) { return getNumbers(key, d, n); }
std::vector<int32_t> PlayerPrefsX::GetIntArray(const std::string& key) { return getNumbers<int32_t>(key); }
std::vector<int32_t> PlayerPrefsX::GetIntArray(const std::string& key, int32_t d, int n) { return getNumbers(key, d, n); }
std::vector<engine::Vector2> PlayerPrefsX::GetVector2Array(const std::string& key) { return getNumbers<engine::Vector2>(key); }
std::vector<engine::Vector2> PlayerPrefsX::GetVector2Array(const std::string& key, engine::Vector2 d, int n) {
    return getNumbers(key, d, n);
}
std::vector<engine::Vector3> PlayerPrefsX::GetVector3Array(const std::string& key) { return getNumbers<engine::Vector3>(key); }
std::vector<engine::Vector3> PlayerPrefsX::GetVector3Array(const std::string& key, engine::Vector3 d, int n) {
    return getNumbers(key, d, n);
}
std::vector<PlayerPrefsX::Quaternion> PlayerPrefsX::GetQuaternionArray(const std::string& key) {
    return getNumbers<Quaternion>(key);
}
std::vector<PlayerPrefsX::Quaternion> PlayerPrefsX::GetQuaternionArray(const std::string& key, Quaternion d, int n) {
    return getNumbers(key, d, n);
}
std::vector<engine::Color> PlayerPrefsX::GetColorArray(const std::string& key) { return getNumbers<engine::Color>(key); }
std::vector<engine::Color> PlayerPrefsX::GetColorArray(const std::string& key, engine::Color d, int n) {
    return getNumbers(key, d, n);
}

// --- Boolean arrays ---

bool PlayerPrefsX::SetBoolArray(const std::string& key, const std::vector<bool>& boolArray) {
    // The same limit as in readBools, so nothing is written that the reader would refuse. Exactly
    // MAX_BOOL_COUNT elements are allowed.
    if (boolArray.size() > static_cast<size_t>(MAX_BOOL_COUNT)) {
        engine::Log::error(cat(MSG_BOOL_TOO_MANY, key));
        return false;
    }
    const size_t n = boolArray.size();
    // Bits are rounded up to whole bytes after the 5-byte prefix: 10 booleans take 2 + 5 = 7
    // bytes. The zero fill matters, because the loop only sets bits for true elements.
    std::vector<uint8_t> block((n + 7) / 8 + 5, 0);
    block[0] = static_cast<uint8_t>(ArrayType::Bool);
    for (size_t i = 0; i < n; ++i)
        if (boolArray[i]) block[5 + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
    putUint32(block, 1, static_cast<uint32_t>(n));
    return storeText(key, base64Encode(block));
}

std::vector<bool> PlayerPrefsX::GetBoolArray(const std::string& key) {
    std::vector<bool> out;
    readBools(key, out);
    return out;
}

std::vector<bool> PlayerPrefsX::GetBoolArray(const std::string& key, bool defaultValue, int defaultSize) {
    std::vector<bool> out;
    // Applies to an absent key only, and a negative size gives an empty array, as in filled.
    if (readBools(key, out) == Read::Missing) return std::vector<bool>(static_cast<size_t>(std::max(defaultSize, 0)), defaultValue);
    return out;
}

// --- String arrays ---

bool PlayerPrefsX::SetStringArray(const std::string& key, const std::vector<std::string>& stringArray) {
    std::vector<uint8_t> header(stringArray.size() + 1);
    header[0] = static_cast<uint8_t>(ArrayType::String);
    // Reused for each string; utf8ToUtf16 clears it on entry. It serves for validation and
    // counting, while the original UTF-8 is what gets stored.
    std::u16string units;
    for (size_t i = 0; i < stringArray.size(); ++i) {
        if (!utf8ToUtf16(stringArray[i], units)) {
            engine::Log::error(cat(MSG_STRING_NOT_UTF8, key));
            return false;
        }
        // A length must fit in one header byte. 255 is the largest that does; 256 would be
        // narrowed to 0 and shift every later string on reading.
        if (units.size() >= MAX_STRING_UNITS) {
            engine::Log::error(cat(MSG_STRING_TOO_LONG, key));
            return false;
        }
        header[i + 1] = static_cast<uint8_t>(units.size());
    }
    // Built after all strings have passed, so a refused array leaves the previously stored value
    // in place.
    std::string text = base64Encode(header);
    appendUtf8(text, STRING_SEPARATOR);
    // Joined without delimiters, since the header lengths alone mark the boundaries. As each
    // string is valid UTF-8, so is the whole text, which readStrings requires.
    for (const auto& s : stringArray) text += s;
    return storeText(key, text);
}

std::vector<std::string> PlayerPrefsX::GetStringArray(const std::string& key) {
    std::vector<std::string> out;
    readStrings(key, out);
    return out;
}

std::vector<std::string> PlayerPrefsX::GetStringArray(const std::string& key, const std::string& defaultValue, int defaultSize) {
    std::vector<std::string> out;
    // Same rule as for numbers: stored but damaged gives an empty array, not the default.
    if (readStrings(key, out) == Read::Missing) return filled(defaultValue, defaultSize);
    return out;
}

// --- The rest ---

void PlayerPrefsX::ShowArrayType(const std::string& key) {
    if (!engine::Prefs::hasKey(key)) return;
    std::string text = engine::Prefs::getString(key);
    // A string array keeps its tag in the Base64 header before the separator.
    if (const size_t sep = text.find(static_cast<char>(STRING_SEPARATOR)); sep != std::string::npos) text.resize(sep);
    std::vector<uint8_t> block;
    // Only the Base64 and the first byte are examined, so a name may be logged for a block whose
    // remaining bytes do not fit that kind.
    if (!base64Decode(text, block)) {
        logCorrupt(key);
        return;
    }
    if (block.empty()) return;
    const auto tag = static_cast<ArrayType>(block[0]);
    // Relies on Color having the highest tag; a kind added after it would be logged as Unknown
    // until this bound is moved.
    const std::string_view name = block[0] <= static_cast<uint8_t>(ArrayType::Color) ? arrayTypeName(tag) : "Unknown";
    engine::Log::info(key + " is a " + std::string(name) + " array");
}

// None of the setters above calls this, so a caller that wants the store saved at a given point
// must do so itself.
void PlayerPrefsX::Save() { engine::Prefs::save(); }
