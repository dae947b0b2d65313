#pragma once
#include <cstdint>

#include "Kestrum/Utility/Pair.h"

// The pair of two integers.
class PairInt : public Pair<int32_t, int32_t> {
public:
    PairInt() = default;
    PairInt(int32_t a, int32_t b) : Pair(a, b) {}
};
