#pragma once
// A small seeded generator (splitmix64) with the engine's draw rules: integers exclude their upper
// bound, floats include both.
#include <cstdint>

class TdSeededRandom {
public:
    explicit TdSeededRandom(uint64_t seed) : state_(seed) {}
    // A float in [0, 1].
    float value();
    int32_t range(int32_t lo, int32_t hiExclusive);
    float range(float lo, float hi) { return lo + (hi - lo) * value(); }

private:
    uint64_t next();
    uint64_t state_;
};
