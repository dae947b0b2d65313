#pragma once
#include <cstdint>

// A timed-reward row's state at the moment of a query.
struct RewardSnapshot {
    int32_t availableCount = 0;  // steps available now (after a claim: steps left)
    int64_t secondsToNext = 0;   // to the next step (Interval) or period (FixedHour); 0 where not set
};
