#pragma once
#include <cstdint>

// The raids left today: the free ones and those that need an ad.
struct RaidCountData {
    int32_t freeCount = 0;
    int32_t adCount = 0;
};
