/*
 * Each draw advances one 64-bit state, so the same seed and the same order of calls repeat the
 * same values.
 */
#include "Game/TowerDefense/TdSeededRandom.h"

uint64_t TdSeededRandom::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float TdSeededRandom::value() {
    // 24 bits over 2^24 - 1, so that both 0 and 1 can come out.
    return static_cast<float>(next() >> 40) / 16777215.0f;
}

int32_t TdSeededRandom::range(int32_t lo, int32_t hiExclusive) {
    if (hiExclusive <= lo) return lo;
    // Widened first, as a span from INT32_MIN to INT32_MAX does not fit in int32_t.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hiExclusive) - lo);
    return static_cast<int32_t>(lo + static_cast<int64_t>(next() % span));
}
