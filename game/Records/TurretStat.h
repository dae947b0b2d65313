#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

// A turret's fighting numbers.
struct TurretStat {
    int64_t damage = 0;
    float attackSpeed = 0;  // shots per second
    float range = 0;        // world units

    void reset() { *this = TurretStat(); }
    TurretStat clone() const { return *this; }
    bool operator==(const TurretStat&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TurretStat, damage, attackSpeed, range)
