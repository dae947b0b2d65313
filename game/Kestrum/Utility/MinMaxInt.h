#pragma once
// An integer range with a uniform draw, used by authored records and generators.
#include <cstdint>
#include <nlohmann/json.hpp>

#include "Kestrum/Utility/GameRandom.h"

struct MinMaxInt {
    int32_t min = 0, max = 0;
    MinMaxInt() = default;
    MinMaxInt(int32_t min_, int32_t max_) : min(min_), max(max_) {}
    // Both ends included. A max at the int32 limit cannot be raised by one: the top value is then
    // left out of the draw rather than wrapping around.
    int32_t random() const {
        const int32_t hi = max < INT32_MAX ? max + 1 : max;
        return GameRandom::range(min, hi);
    }
    bool isInRange(int32_t grade) const { return min <= grade && grade <= max; }
};

// Authored as {"min": .., "max": ..}; a missing field reads 0.
inline void from_json(const nlohmann::json& j, MinMaxInt& v) {
    v.min = j.value("min", 0);
    v.max = j.value("max", 0);
}
inline void to_json(nlohmann::json& j, const MinMaxInt& v) { j = {{"min", v.min}, {"max", v.max}}; }
