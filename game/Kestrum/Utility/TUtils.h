#pragma once
// Shared small operations: the one composite formatter the game fills its texts through, amount
// shortening, timer texts, hexadecimal and URL texts, rounding, random signs and angles, and the
// delayed call that runs on the start-up root (so it outlives the scene that asked for it).
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Kestrum/Utility/EnumNames.h"
#include "Kestrum/Utility/TextFormat.h"
#include "Kestrum/Utility/UtilityConstants.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class TUtils {
public:
    // --- texts --------------------------------------------------------------------------------------

    // The format filled with args under the fixed culture; the format itself, unchanged, when it
    // cannot be filled. Safe to call from any thread.
    template <class... A>
    static std::string FormatString(std::string_view format, const A&... args) {
        const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
        return formatArgs(format, list);
    }
    static std::string formatArgs(std::string_view format, std::span<const FormatArg> args);

    // The texts of all args joined with no separator; a null value adds nothing. Main thread only.
    template <class... A>
    static std::string GetString(const A&... args) {
        const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
        return getStringArgs(list);
    }
    static std::string getStringArgs(std::span<const FormatArg> args);

    static std::string formatNumber(int32_t number);
    static std::string shortenAmount(int64_t amount, int64_t threshold, std::string_view format);
    static std::string shortenAmount10K(int64_t amount, std::string_view format) { return shortenAmount(amount, 10000, format); }
    static std::string shortenAmount1M(int64_t amount, std::string_view format) { return shortenAmount(amount, 1000000, format); }
    static std::string shortenFloatAmount(double amount, double threshold, std::string_view decimalFormat);
    static std::string formatTimer(int64_t timeSecond);
    static std::string formatTimerHours(int64_t timeSecond, std::string_view format = UtilityConstants::TIMER_HOURS);
    static std::string formatTimerMins(int64_t timeSecond, std::string_view format = UtilityConstants::TIMER_MINUTES);
    // str when it has at most maxlength characters; else its first maxlength - 3 characters in the
    // cut format. Characters are counted as code points, so a cut never splits one.
    static std::string CutString(std::string_view str, int32_t maxlength);
    static std::string ToHexString(std::span<const uint8_t> bytes);
    // Throws std::invalid_argument when a pair is not hexadecimal.
    static std::vector<uint8_t> strToHexByte(std::string_view hexString);
    static std::vector<uint8_t> UlongToByte(uint64_t ul);
    static std::string escapeStringToUrl(std::string_view s);

    // --- numbers and random values -----------------------------------------------------------------

    // f cut toward zero to 1, 2 or 3 decimals (values beyond the int32 range after scaling saturate).
    static float GetFloat1(float f) { return cutDecimals(f, 10.f); }
    static float GetFloat2(float f) { return cutDecimals(f, 100.f); }
    static float GetFloat3(float f) { return cutDecimals(f, 1000.f); }
    // 2 x round(n / 2), halves away from zero: 1 -> 2, -1 -> -2, 3 -> 4.
    static int32_t roundToNearestEvenNumber(float n);
    static int32_t randomSign();
    static float signedRandomRange(float min, float max);
    static engine::Vector2 calculateOffsetByDegreeAndDistance(float degrees, float distance);
    // A value of E drawn uniformly by a fresh generator seeded from the system's entropy, not by the
    // shared generator (E lists its values in EnumNames<E>).
    template <class E>
    static E getRandomEnum() {
        const auto& table = EnumNames<E>::table;
        static_assert(std::size(EnumNames<E>::table) > 0, "an enumeration with no values");
        std::random_device rd;
        std::mt19937 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
        std::uniform_int_distribution<size_t> pick(0, std::size(table) - 1);
        return table[pick(gen)].first;
    }

    // --- delayed calls -----------------------------------------------------------------------------

    // Calls callback after `delay` seconds of scaled game time, on the start-up root: never inside
    // this call (a delay of 0 or less runs it next frame), and across scene loads. An empty callback
    // starts nothing. What the callback touches may be gone by then: capture Refs, not pointers.
    static void scheduledCallback(float delay, std::function<void()> callback);
    static engine::Routine internalScheduledCallback(float delay, std::function<void()> callback);

private:
    static float cutDecimals(float f, float scale);
};
