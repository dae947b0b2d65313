#pragma once
// The highest Brakkan difficulty unlocked, 1-based (1 Easy, 2 Normal, 3 Hard). A won run raises it;
// the difficulty list locks what lies above it.
#include <cstdint>

class SvvDifficultyHelper {
public:
    static constexpr int32_t MAX_LEVEL = 3;
    static void init();
    // Read from the stored preferences at every call: no copy to be stale or lost.
    static int32_t reached();
    // Raises only; stored and saved at once.
    static void setReachedLevel(int32_t level);
    static bool isLocked(int32_t level);
};
