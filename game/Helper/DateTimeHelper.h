#pragma once
// The calendar as the meta features read it, from the device's local clock: day stamps
// (YYYYMMDD) and week stamps (year x 100 + week) stored beside per-day and per-week progress,
// countdowns to the next day and week, and the seconds the player has been online today.
//
// Weeks start on Monday; week 1 of a year begins on its first Monday, and the days before it
// belong to the last week of the year before. A week stamp carries the year its week belongs to
// (the year of that week's Monday), so the first days of January share the stamp of the last
// December week they are part of, and no stamp repeats a year later.
//
// The three online values are the ones OnlineTimeHelper reads and writes under the same keys.
#include <cstdint>

#include "engine/core/Clock.h"

class DateTimeHelper {
public:
    static int32_t getNowDateInt();
    static int32_t getWeekOfYear();
    static int32_t getNowWeekInt();
    // 00:00 of the next given weekday (0 Sunday .. 6 Saturday); today itself when today is that day.
    static engine::Clock::TimePoint getNextWeekday(int32_t dayOfWeek);
    static engine::Clock::TimePoint getTomorrowDate();
    static int32_t getTimeLeftUntilTomorrow();
    // Seconds to 00:00 of the coming Monday; on a Monday, the Monday a week later.
    static int32_t getTimeLeftUntilNextWeek();
    static int32_t getNowOnlineTimeInDay();

    static int32_t getLastOnlineDate();
    static void setLastOnlineDate(int32_t date);
    static int32_t getPrevOnlineTimeInDay();
    static void setOnlineTimeInDay(int32_t time);
    static int32_t getSignedDay();
    static void setSignedDay(int32_t day);

    // The same rules for a given date (month 1..12).
    static int32_t weekOfYear(int32_t year, int32_t month, int32_t day);
    static int32_t weekStamp(int32_t year, int32_t month, int32_t day);
};
