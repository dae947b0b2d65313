#pragma once
// The signed-day counter of the daily reward and the time the player has spent online today. The
// values are DateTimeHelper's own (the same three stored keys), so the date helper and this one
// always read and write one set of values. The online time is stored at least once a minute of game
// time and at quit: the run remembers how many of its seconds of the day are already stored and each
// record adds only the seconds since the last one, so the time online today never counts twice.
#include <cstdint>

class OnlineTimeHelper {
public:
    // Days of the daily reward claimed so far; advanced by the daily reward window.
    static int32_t getSignedDay();
    static void setSignedDay(int32_t day);

    // The date stamp (yyyymmdd) of the last day the online time was recorded for, and that time.
    static int32_t getLastOnlineDate();
    static void setLastOnlineDate(int32_t date);
    static int32_t getPrevOnlineTimeInDay();
    static void setOnlineTimeInDay(int32_t time);

    // Today's date stamp from the local clock.
    static int32_t getNowDate();
    // Seconds online today: the recorded time of today plus this run's part of the day not yet recorded.
    static int32_t getNowOnlineTimeInDay();
    // Adds this run's seconds since the last record to today's stored time (a new day starts over).
    static void recordOnlineTime();
    static constexpr float RECORD_INTERVAL_SECONDS = 60.f;
    // This run's part of today: the smaller of the whole seconds since local midnight and the whole
    // seconds of game time since the program started.
    static int32_t getOnlineTimeOfThisRun();
};
