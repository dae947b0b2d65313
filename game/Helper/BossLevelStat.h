#pragma once
#include <cstdint>

// A soul reaper's hit points and damage at one level.
struct BossLevelStat {
    int64_t hp = 0;
    int64_t damage = 0;
    bool operator==(const BossLevelStat&) const = default;
};
