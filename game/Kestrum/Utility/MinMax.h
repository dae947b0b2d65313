#pragma once
// A range of floats with a uniform draw, used by authored records and generators.
#include "Kestrum/Utility/GameRandom.h"

struct MinMax {
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float min_, float max_) : min(min_), max(max_) {}
    // Both ends included.
    float random() const { return GameRandom::range(min, max); }
};
