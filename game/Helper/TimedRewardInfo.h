#pragma once
#include <cstdint>

#include "Helper/TimedRewardId.h"

// One row of the timed-reward table.
struct TimedRewardInfo {
    TimedRewardId rewardId = TimedRewardId::None;
    TimedStyle timedStyle = TimedStyle::FixedHour;
    // Interval: hours per step. FixedHour: the hour of the day at which a daily period begins.
    float timedHourEachStep = 0;
    int32_t stepLimit = 0;  // most steps available at once
    TimedCycle timedCycle = TimedCycle::Daily;
};
