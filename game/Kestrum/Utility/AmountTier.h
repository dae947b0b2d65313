#pragma once
// Which shortening an amount gets: billions, millions or thousands when it reaches both that size
// and the caller's threshold, else none. Shared by the text and screen formatters.
#include <cstdint>

enum class AmountTier : int32_t { Plain = 0, Thousands = 1, Millions = 2, Billions = 3 };

template <class N>
AmountTier amountTierOf(N amount, N threshold) {
    if (amount < threshold) return AmountTier::Plain;
    if (amount >= static_cast<N>(1000000000)) return AmountTier::Billions;
    if (amount >= static_cast<N>(1000000)) return AmountTier::Millions;
    if (amount >= static_cast<N>(1000)) return AmountTier::Thousands;
    return AmountTier::Plain;
}

// 10^9, 10^6, 10^3 or 1.
inline int64_t amountTierDivisor(AmountTier tier) {
    switch (tier) {
        case AmountTier::Billions: return 1000000000;
        case AmountTier::Millions: return 1000000;
        case AmountTier::Thousands: return 1000;
        case AmountTier::Plain: break;
    }
    return 1;
}
