#pragma once
// The device's clock. Game code reads local date and time only through here, so that tests can set
// it and move it (also backwards).
#include <chrono>
#include <ctime>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;      // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 4;                        // 0 Sunday .. 6 Saturday
    int dayOfYear = 1;                        // 1..366
};

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint now();
    static LocalDateTime nowLocal();
    static int64_t unixSeconds();

    static LocalDateTime toLocal(TimePoint t);
    // The instant that the given local wall-clock time names (normalises out-of-range fields).
    static TimePoint fromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Tests: freeze the clock at t; advance it; return to the system clock.
    static void set(TimePoint t);
    static void setLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static void advance(std::chrono::seconds by);
    static void useSystemClock();
    static bool isFrozen();
};

}  // namespace engine
