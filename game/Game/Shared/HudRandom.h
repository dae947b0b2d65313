#pragma once
// The HUD's own random generator. The HUD's draws (the scatter and tilt of flying icons) must never
// move the shared generator, or a night would play differently with the HUD than without it. It is
// seeded from the run's seed (or a fixed value when the run has none) when first used after a boot.
#include <cstdint>
#include <random>

class HudRandom {
public:
    // A float in [lo, hi], both bounds included; lo when hi <= lo.
    static float range(float lo, float hi);
    // The seed a fresh generator starts from for a run seeded with `runSeed`.
    static uint64_t seedFor(uint64_t runSeed);

private:
    static std::mt19937_64& generator();
};
