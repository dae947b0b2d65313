#pragma once
// A range of doubles with a uniform draw, used by authored records and generators.
#include <nlohmann/json.hpp>

#include "Kestrum/Utility/GameRandom.h"

struct MinMaxDouble {
    double min = 0, max = 0;
    MinMaxDouble() = default;
    MinMaxDouble(double min_, double max_) : min(min_), max(max_) {}
    double random() const { return min + (max - min) * static_cast<double>(GameRandom::value()); }
};

// Authored as {"min": .., "max": ..}; a missing field reads 0.
inline void from_json(const nlohmann::json& j, MinMaxDouble& v) {
    v.min = j.value("min", 0.0);
    v.max = j.value("max", 0.0);
}
inline void to_json(nlohmann::json& j, const MinMaxDouble& v) { j = {{"min", v.min}, {"max", v.max}}; }
