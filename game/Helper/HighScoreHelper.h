#pragma once
// Two high scores of the board layer, read from the stored preferences at every call.
#include <cstdint>

class HighScoreHelper {
public:
    static int32_t getWinningStreakPvp();
    // Stores the streak plus one, saves, and returns it.
    static int32_t increaseWinningStreakPvp();
    static void resetWinningStreakPvp();
    static int32_t getBestCrossedRoundParty1();
    // Stores and saves `round` only when it beats the stored best.
    static void checkToSetBestCrossedRoundParty1(int32_t round);
};
