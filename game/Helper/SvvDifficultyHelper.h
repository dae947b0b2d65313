#pragma once
// The highest Brakkan difficulty unlocked, 1-based (1 Easy, 2 Normal, 3 Hard). A won run raises it;
// the difficulty list locks what lies above it.
#include <cstdint>

class SvvDifficultyHelper {
public:
    static constexpr int32_t MAX_LEVEL = 3;
    static void init();
    static int32_t reached() { return reached_; }
    // Raises only; stored and saved at once.
    static void setReachedLevel(int32_t level);
    static bool isLocked(int32_t level);

private:
    static void reset() { reached_ = 1; }
    static inline int32_t reached_ = 1;
};
