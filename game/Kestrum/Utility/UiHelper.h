#pragma once
// Amounts for the screens: prefix + number + suffix, shortened with B, M or K at and above a
// threshold; levels and owned-versus-price texts. Every text goes through TUtils.FormatString.
#include <cstdint>
#include <string>
#include <string_view>

class UiHelper {
public:
    static std::string formatNumberLong(double number, std::string_view prefix, std::string_view suffix);
    static std::string formatNumberDouble(double number, std::string_view prefix, std::string_view suffix);
    // Whole-number tiers (the remainder dropped).
    static std::string shortenAmountLong(int64_t amount, std::string_view prefix, int64_t threshold);
    // The same tiers with the exact quotient kept.
    static std::string shortenAmountDouble(double amount, std::string_view prefix, int64_t threshold);
    static std::string shortenAmount1K(int64_t amount, std::string_view prefix) { return shortenAmountLong(amount, prefix, 1000); }
    static std::string shortenAmount10K(int64_t amount, std::string_view prefix) { return shortenAmountLong(amount, prefix, 10000); }
    static std::string shortenAmount100K(int64_t amount, std::string_view prefix) { return shortenAmountLong(amount, prefix, 100000); }
    static std::string shortenAmount1M(int64_t amount, std::string_view prefix) { return shortenAmountLong(amount, prefix, 1000000); }
    static std::string shortenAmount10M(int64_t amount, std::string_view prefix) { return shortenAmountLong(amount, prefix, 10000000); }
    static std::string cashToFormattedStringLong(int64_t cash, std::string_view prefix, int64_t shorteningThreshold);
    static std::string cashToFormattedStringDouble(double cash, std::string_view prefix, int64_t shorteningThreshold);
    static std::string getFormattedLevel(int32_t level);
    // The shortage style when owned < price, else the normal one.
    static std::string getFormattedRelativePrice(int32_t owned, int32_t price);
};
