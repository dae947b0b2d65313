#pragma once
// The one shared random generator. The game never seeds it; the program seeds it from --seed,
// else from entropy, so a seeded run repeats exactly.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    // An integer in [lo, hi): the upper bound is excluded; lo when hi <= lo.
    static int range(int lo, int hi);
    // A float in [lo, hi]: both bounds included.
    static float range(float lo, float hi);
    // A float in [0, 1].
    static float value();
    static Vector2 insideUnitCircle();
    static void seed(uint64_t s);
    static void seedFromEntropy();
    static std::mt19937_64& generator();
};

}  // namespace engine
