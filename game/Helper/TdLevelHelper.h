#pragma once
// The player's progress through the tower-defence levels: the highest level reached, stored at
// once when it rises and never lowered. Levels above the last map stay locked.
#include <cstdint>

class TdLevelHelper {
public:
    static constexpr int32_t MAX_LEVEL = 13;
    static constexpr const char* KEY_REACHED = "td_reached_level";

    static void init();
    static int32_t reached();
    static bool isLocked(int32_t level);
    // Raises the stored level to `level` and saves; a level at or below it changes nothing.
    static void setReachedLevel(int32_t level);

private:
    static void reset();
    static inline bool loaded_ = false;
    static inline int32_t reached_ = 1;
};
