/*
 * Turns amounts, levels and prices into display text by filling fixed patterns. The cash methods
 * write an amount below the threshold in full and pass the others to the shorten methods, which
 * pick a tier, divide by its divisor and add its suffix.
 */
#include "Kestrum/Utility/UiHelper.h"

#include "Kestrum/Utility/AmountTier.h"
#include "Kestrum/Utility/TUtils.h"

// The argument order must match the pattern's places 0, 1 and 2: prefix "$", 1234567 and an empty
// suffix give "$1,234,567".
std::string UiHelper::formatNumberLong(double number, std::string_view prefix, std::string_view suffix) {
    return TUtils::FormatString(UtilityConstants::FORMAT_NUMBER_LONG, prefix, number, suffix);
}

std::string UiHelper::formatNumberDouble(double number, std::string_view prefix, std::string_view suffix) {
    return TUtils::FormatString(UtilityConstants::FORMAT_NUMBER_DOUBLE, prefix, number, suffix);
}

namespace {
std::string_view tierSuffix(AmountTier tier) {
    switch (tier) {
        case AmountTier::Billions: return UtilityConstants::SUFFIX_BILLIONS;
        case AmountTier::Millions: return UtilityConstants::SUFFIX_MILLIONS;
        case AmountTier::Thousands: return UtilityConstants::SUFFIX_THOUSANDS;
        case AmountTier::Plain: break;
    }
    // Plain, and a value outside the cases, ends here.
    return UtilityConstants::SUFFIX_PLAIN;
}
}  // namespace

std::string UiHelper::shortenAmountLong(int64_t amount, std::string_view prefix, int64_t threshold) {
    const AmountTier tier = amountTierOf(amount, threshold);
    const int64_t n = amount / amountTierDivisor(tier);  // the remainder is dropped
    return formatNumberLong(static_cast<double>(n), prefix, tierSuffix(tier));
}

// Rounding is left to the pattern's two optional decimals: with a divisor of 1000, 1999 becomes
// 1.999 and shows as 2, where the whole-number version cuts it to 1.
std::string UiHelper::shortenAmountDouble(double amount, std::string_view prefix, int64_t threshold) {
    const AmountTier tier = amountTierOf(amount, static_cast<double>(threshold));
    const double n = amount / static_cast<double>(amountTierDivisor(tier));
    return formatNumberDouble(n, prefix, tierSuffix(tier));
}

std::string UiHelper::cashToFormattedStringLong(int64_t cash, std::string_view prefix, int64_t shorteningThreshold) {
    // A negative amount lies below a positive threshold, so it is written in full.
    if (cash < shorteningThreshold)
        return formatNumberLong(static_cast<double>(cash), prefix, UtilityConstants::SUFFIX_PLAIN);
    return shortenAmountLong(cash, prefix, shorteningThreshold);
}

std::string UiHelper::cashToFormattedStringDouble(double cash, std::string_view prefix, int64_t shorteningThreshold) {
    if (cash < static_cast<double>(shorteningThreshold))
        return formatNumberDouble(cash, prefix, UtilityConstants::SUFFIX_PLAIN);
    return shortenAmountDouble(cash, prefix, shorteningThreshold);
}

std::string UiHelper::getFormattedLevel(int32_t level) { return TUtils::FormatString(UtilityConstants::FORMAT_LEVEL, level); }

// Only the owned number sits inside the colour tag. Owning 3 at a price of 5 takes the shortage
// style, while 5 at 5 already counts as enough.
std::string UiHelper::getFormattedRelativePrice(int32_t owned, int32_t price) {
    const std::string_view style = owned < price ? UtilityConstants::STYLE_PRICE_SHORT : UtilityConstants::STYLE_PRICE_NORMAL;
    return TUtils::FormatString(UtilityConstants::FORMAT_RELATIVE_PRICE, style, owned, price);
}
