/*
 * Draws HUD floats from one lazily seeded engine kept in a function-local optional. Every draw
 * passes through generator(), which lets a restart empty the slot first and then seeds it again if
 * it is empty.
 */
#include "Game/Shared/HudRandom.h"

#include <optional>

#include "Helper/StaticReset.h"
#include "engine/core/Engine.h"

namespace {
// Mixed into the run's seed so that the HUD's sequence is not the shared generator's own.
constexpr uint64_t SEED_SALT = 0x9E3779B97F4A7C15ull;
constexpr uint64_t SEED_WITHOUT_RUN_SEED = 0x48554400ull;

std::optional<std::mt19937_64>& slot() {
    static std::optional<std::mt19937_64> g;
    return g;
}
}  // namespace

uint64_t HudRandom::seedFor(uint64_t runSeed) { return runSeed ^ SEED_SALT; }

std::mt19937_64& HudRandom::generator() {
    whenRestarted<HudRandom>([] { slot().reset(); });
    if (!slot()) {
        const std::optional<uint64_t> runSeed = engine::Engine::isBooted() ? engine::Engine::config().seed : std::nullopt;
        slot().emplace(seedFor(runSeed.value_or(SEED_WITHOUT_RUN_SEED)));
    }
    return *slot();
}

float HudRandom::range(float lo, float hi) {
    if (hi <= lo) return lo;
    // Both ends can be drawn: 0 gives v = 0 and so lo, 2^24 gives v = 1 and so hi. A float holds
    // every integer up to 2^24 exactly.
    std::uniform_int_distribution<uint32_t> d(0, 1u << 24);
    const float v = static_cast<float>(d(generator())) / static_cast<float>(1u << 24);
    return lo + (hi - lo) * v;
}
