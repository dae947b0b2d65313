#pragma once
// Whether the player has rated the game, and the day of the month the rating was last asked for.
// Only the day of the month is kept: a request on the 5th also skips the 5th of a later month
// when no request came in between.
#include <cstdint>

class RatingHelper {
public:
    static void init();
    static int32_t lastDayRequestRating() { return lastDayRequestRating_; }
    static bool alreadyRated() { return alreadyRated_; }

    // Never once rated; otherwise at most once a day of the month.
    static bool canRequestRating();
    // Stored and flushed.
    static void setRated();
    // Stored without a flush: it reaches the disk with the next save.
    static void setDayRequestRating();

private:
    static void reset();
    static inline int32_t lastDayRequestRating_ = 0;
    static inline bool alreadyRated_ = false;
};
