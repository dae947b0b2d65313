#pragma once
// Float and double values cut toward zero into integers, held at the integer's limits (NaN gives 0):
// a conversion from a value outside the range is undefined in C++.
#include <cmath>
#include <cstdint>
#include <limits>

template <class Int>
Int truncateSaturated(double v) {
    if (std::isnan(v)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    // 2^63 (or 2^31) exactly: every double below it converts.
    constexpr double hiExclusive = -lo;
    if (v <= lo) return std::numeric_limits<Int>::min();
    if (v >= hiExclusive) return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

inline int32_t truncateToInt32(double v) { return truncateSaturated<int32_t>(v); }
inline int64_t truncateToInt64(double v) { return truncateSaturated<int64_t>(v); }
