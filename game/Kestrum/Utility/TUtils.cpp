/*
 * Formats texts and converts numbers for the rest of the game, plus a few random and angle helpers
 * and a delayed call. Text filled through FormatString reaches formatArgs, which writes into one
 * shared builder under a mutex, while the timer clock uses a local string and getStringArgs has
 * its own unlocked builder. TextFormat does the actual layout, and a format that cannot be filled
 * comes back unchanged. The delayed call hands a coroutine to the start-up root, so that root has
 * to exist before anything is scheduled.
 */
#include "Kestrum/Utility/TUtils.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>

#include "Kestrum/Utility/AmountTier.h"
#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/InitScript.h"
#include "engine/core/Log.h"

namespace {
// Guards formatBuilder. The mutex is not recursive, so code running while it is held must not call
// FormatString.
std::mutex& formatLock() {
    static std::mutex m;
    return m;
}
std::string& formatBuilder() {
    static std::string s;
    return s;
}
std::string& stringBuilder() {
    static std::string s;
    return s;
}

// Converting an out-of-range double to an integer is undefined behaviour, so the limits are tested
// before the cast. NaN fails both comparisons and needs its own test; it becomes 0.
int32_t saturateToInt32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

int64_t floatToInt64(float v) {
    if (std::isnan(v)) return 0;
    // The bound sits a little below 2^63 (about 9.223e18), so the cast below never sees a value
    // that int64_t cannot hold.
    if (v >= 9.2e18f) return std::numeric_limits<int64_t>::max();
    if (v <= -9.2e18f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// Plain formatting for the timer texts: the same culture, without the shared builder.
template <class... A>
std::string plainFormat(std::string_view format, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    std::string out;
    if (!TextFormat::composite(out, format, list)) return std::string(format);
    return out;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the two bytes of "é" count
// as one.
size_t utf8Length(std::string_view s) {
    size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Byte offset of the code point with index `count`.
size_t utf8Offset(std::string_view s, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (seen == count) return i;
            ++seen;
        }
    }
    // Reached when the text has no more than `count` code points; the caller's substr then keeps
    // all of it.
    return s.size();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string TUtils::formatArgs(std::string_view format, std::span<const FormatArg> args) {
    // Held until the return value has been copied out of the builder; released earlier, another
    // thread's call could overwrite the text during the copy.
    std::lock_guard<std::mutex> lock(formatLock());
    std::string& builder = formatBuilder();
    if (!TextFormat::composite(builder, format, args)) return std::string(format);
    return builder;
}

std::string TUtils::getStringArgs(std::span<const FormatArg> args) {
    std::string& builder = stringBuilder();
    builder.clear();
    // With an empty pattern appendTo succeeds for every kind of value, so its result needs no
    // check.
    for (const FormatArg& a : args) a.appendTo(builder, {});
    return builder;
}

std::string TUtils::formatNumber(int32_t number) { return FormatString(UtilityConstants::FORMAT_NUMBER, number); }

namespace {
std::string_view tierFormat(AmountTier tier) {
    switch (tier) {
        case AmountTier::Billions: return UtilityConstants::FORMAT_BILLIONS;
        case AmountTier::Millions: return UtilityConstants::FORMAT_MILLIONS;
        // Both callers return before this point for Plain, so it never receives a thousands text.
        default: return UtilityConstants::FORMAT_THOUSANDS;
    }
}
}  // namespace

std::string TUtils::shortenAmount(int64_t amount, int64_t threshold, std::string_view format) {
    const AmountTier tier = amountTierOf(amount, threshold);
    if (tier == AmountTier::Plain) return TextFormat::number(amount, format);
    // The quotient in single precision, as the counters always showed it.
    const float q = static_cast<float>(amount) / static_cast<float>(amountTierDivisor(tier));
    // The quotient is already text here, so `format` alone decides its decimals; a number pattern
    // inside the tier format would have no effect on it.
    return FormatString(tierFormat(tier), TextFormat::number(q, format));
}

std::string TUtils::shortenFloatAmount(double amount, double threshold, std::string_view decimalFormat) {
    const AmountTier tier = amountTierOf(amount, threshold);
    if (tier == AmountTier::Plain) return TextFormat::number(amount, decimalFormat);
    const double q = amount / static_cast<double>(amountTierDivisor(tier));
    return FormatString(tierFormat(tier), TextFormat::number(q, decimalFormat));
}

// Shows hours, minutes and seconds below one day, then days, hours and minutes: 3661 gives 1, 1, 1
// and 90061 gives 1 day, 1, 1 with the seconds dropped.
std::string TUtils::formatTimer(int64_t timeSecond) {
    if (timeSecond < 0) return std::string(UtilityConstants::TIMER_NEGATIVE);
    const float t = static_cast<float>(timeSecond);
    const int64_t days = floatToInt64(t / 86400.f);
    const int64_t hours = floatToInt64(std::fmod(t / 3600.f, 24.f));
    const int64_t minutes = floatToInt64(std::fmod(t / 60.f, 60.f));
    const int64_t seconds = timeSecond % 60;
    if (days < 1) return plainFormat(UtilityConstants::TIMER_CLOCK, hours, minutes, seconds);
    return plainFormat(UtilityConstants::TIMER_DAYS, days, hours, minutes);
}

// Hours are not wrapped into days: 90061 gives 25, 1, 1. A negative time fills the format with
// zeros.
std::string TUtils::formatTimerHours(int64_t timeSecond, std::string_view format) {
    if (timeSecond < 0) return FormatString(format, 0, 0, 0);
    const int64_t minutes = floatToInt64(std::fmod(static_cast<float>(timeSecond) / 60.f, 60.f));
    return FormatString(format, timeSecond / 3600, minutes, timeSecond % 60);
}

std::string TUtils::formatTimerMins(int64_t timeSecond, std::string_view format) {
    if (timeSecond < 0) return FormatString(format, 0, 0);
    // Minutes are the running total, so 3661 gives 61 and 1.
    return FormatString(format, floatToInt64(static_cast<float>(timeSecond) / 60.f), timeSecond % 60);
}

std::string TUtils::CutString(std::string_view str, int32_t maxlength) {
    const size_t limit = maxlength < 0 ? 0 : static_cast<size_t>(maxlength);
    if (utf8Length(str) <= limit) return std::string(str);
    // A limit of 8 keeps 5 characters of a longer text; a limit below 3 keeps none, leaving only
    // what the cut format adds.
    const size_t keep = limit >= 3 ? limit - 3 : 0;
    return FormatString(UtilityConstants::FORMAT_CUT, str.substr(0, utf8Offset(str, keep)));
}

std::string TUtils::ToHexString(std::span<const uint8_t> bytes) {
    std::string out;
    for (const uint8_t b : bytes) out += FormatString(UtilityConstants::FORMAT_HEX_BYTE, b);
    return out;
}

std::vector<uint8_t> TUtils::strToHexByte(std::string_view hexString) {
    engine::Log::info(std::string(UtilityConstants::LOG_HEX_INPUT) + std::string(hexString));
    std::string cleaned;
    const std::string_view sep = UtilityConstants::HEX_SEPARATOR;
    for (size_t i = 0; i < hexString.size();) {
        // An empty separator would match at every position without advancing i, hence the test for
        // it.
        if (!sep.empty() && hexString.substr(i, sep.size()) == sep) {
            i += sep.size();
            continue;
        }
        cleaned += hexString[i++];
    }
    // An odd count gets a zero before its last digit, not at the front: "ABC" becomes "AB0C",
    // giving AB and 0C.
    if (cleaned.size() % 2 == 1) cleaned.insert(cleaned.size() - 1, 1, '0');
    std::vector<uint8_t> bytes(cleaned.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int hi = hexDigit(cleaned[2 * i]);
        const int lo = hexDigit(cleaned[2 * i + 1]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("not a hexadecimal pair: \"" + cleaned.substr(2 * i, 2) + "\"");
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    engine::Log::info(std::string(UtilityConstants::LOG_HEX_CLEANED) + cleaned + std::string(UtilityConstants::LOG_HEX_BYTES) +
                      ToHexString(bytes));
    return bytes;
}

// Most significant byte first, always eight bytes: 0x0102 gives six zeros, then 01 and 02.
std::vector<uint8_t> TUtils::UlongToByte(uint64_t ul) {
    std::vector<uint8_t> out(8);
    for (int i = 7; i >= 0; --i) {
        out[static_cast<size_t>(i)] = static_cast<uint8_t>(ul & 0xFF);
        ul >>= 8;
    }
    return out;
}

std::string TUtils::escapeStringToUrl(std::string_view s) {
    // Form escaping: unreserved characters stay, a space becomes '+', every other byte %XX.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char ch : s) {
        // A plain char may be negative, which isalnum does not accept and which would spoil the
        // shift and index into kHex below.
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += ch;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0xF];
        }
    }
    const std::string_view from = UtilityConstants::URL_REPLACE_FROM;
    const std::string_view to = UtilityConstants::URL_REPLACE_TO;
    std::string out;
    for (size_t i = 0; i < escaped.size();) {
        // The replacement works on the escaped text, so the sought text must be in its escaped
        // form. What is inserted is not scanned again.
        if (!from.empty() && std::string_view(escaped).substr(i, from.size()) == from) {
            out += to;
            i += from.size();
        } else {
            out += escaped[i++];
        }
    }
    return out;
}

// The integer cast drops the remaining decimals: 1.239 at scale 100 becomes 123, then 1.23, and
// -1.239 becomes -1.23. NaN yields 0.
float TUtils::cutDecimals(float f, float scale) {
    return static_cast<float>(saturateToInt32(static_cast<double>(f * scale))) / scale;
}

int32_t TUtils::roundToNearestEvenNumber(float n) {
    // Doubling happens in double, so a large n saturates instead of overflowing int32.
    return saturateToInt32(2.0 * std::round(static_cast<double>(n * 0.5f)));
}

int32_t TUtils::randomSign() { return GameRandom::value() < 0.5f ? 1 : -1; }

float TUtils::signedRandomRange(float min, float max) {
    // The sign is drawn before the size; swapping the two draws would change the results for a
    // given generator state.
    const float v = GameRandom::value();
    const float r = GameRandom::range(min, max);
    return v < 0.5f ? r : -r;
}

engine::Vector2 TUtils::calculateOffsetByDegreeAndDistance(float degrees, float distance) {
    // cos and sin take radians. 90 degrees at distance 2 gives about (0, 2).
    const float a = degrees * 0.017453292f;
    return {std::cos(a) * distance, std::sin(a) * distance};
}

void TUtils::scheduledCallback(float delay, std::function<void()> callback) {
    if (!callback) return;
    InitScript* root = InitScript::instance().get();
    if (!root) {
        engine::Log::error("scheduledCallback: there is no start-up root to run the call on; it is dropped");
        return;
    }
    root->startRoutine(internalScheduledCallback(delay, std::move(callback)));
}

// Both parameters are taken by value so that they live in the coroutine frame; references could
// dangle once the caller returns during the wait.
engine::Routine TUtils::internalScheduledCallback(float delay, std::function<void()> callback) {
    co_await engine::seconds(delay);
    if (callback) callback();
}
