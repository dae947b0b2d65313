#pragma once
// The stats of a monster: door damage per hit, maximum hit points, hits per second and walking
// speed. A monster keeps several (its base, its current and its buff fractions); a reaper record
// authors the speeds of its kind.
#include <nlohmann/json.hpp>

struct BossStat {
    double damage = 0;
    double maxHp = 0;
    float attackSpeed = 0;    // hits per second
    float movementSpeed = 0;  // world units per second

    void reset() { *this = BossStat(); }
    bool operator==(const BossStat&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BossStat, damage, maxHp, attackSpeed, movementSpeed)
