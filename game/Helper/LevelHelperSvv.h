#pragma once
// The Brakkan experience curve (the hero's level inside a run) and an account experience with its
// level. The account experience lives under the user profile's experience key, so both stores read
// and write one value.
#include <cstdint>

class LevelHelperSvv {
public:
    // Level with progress: whole part = level, fraction = share of the way to the next.
    static float xpToLevel(int64_t xp);
    // The smallest r >= 1 with xp < 50 r^2 + 50.
    static int32_t xpToLevelRounded(int64_t xp);
    // 0 below level 2, else 50 (L - 1)^2 + 50.
    static float getXpOfLevel(int32_t level);

    static void initLevel();
    static int64_t getCurrentXp();
    static void setXpToLocal(int64_t xp);
    // Positive amounts only.
    static void updateXp(int64_t amount);
    static float level() { return level_; }
    static int32_t levelInt();
    static float getCurrentLevelPercentage();
    static int32_t getStadiumIndexAccordingToLevel(int32_t userLevel);

private:
    static void reset() { level_ = 1.f; }
    static inline float level_ = 1.f;
};
