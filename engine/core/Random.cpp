/*
 * Draws numbers and points from one function-local generator, so the order of calls across the
 * program decides which values each caller gets.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937_64& Random::generator() {
    static std::mt19937_64 g{5489u};
    return g;
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened to 64 bits because the span can pass what an int holds: -2000000000 to 2000000000
    // gives 4000000000.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    std::uniform_int_distribution<uint64_t> d(0, span - 1);
    return static_cast<int>(lo + static_cast<int64_t>(d(generator())));
}

float Random::range(float lo, float hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * value();
}

float Random::value() {
    // 24 bits of mantissa over [0, 2^24] so that both 0 and 1 can be drawn.
    std::uniform_int_distribution<uint32_t> d(0, 1u << 24);
    return static_cast<float>(d(generator())) / static_cast<float>(1u << 24);
}

Vector2 Random::insideUnitCircle() {
    // Points in the corners of the square are redrawn, which keeps the spread even over the disc.
    for (;;) {
        const Vector2 p{range(-1.f, 1.f), range(-1.f, 1.f)};
        if (p.sqrMagnitude() <= 1.f) return p;
    }
}

void Random::seed(uint64_t s) { generator().seed(s); }

void Random::seedFromEntropy() {
    std::random_device rd;
    generator().seed((static_cast<uint64_t>(rd()) << 32) ^ rd());
}

}  // namespace engine
