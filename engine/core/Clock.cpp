/*
 * Tells the time from the system clock, or from a frozen instant once one has been set. nowLocal
 * and unixSeconds both go through now(), so freezing affects them alike, and a mutex guards the
 * frozen value between threads.
 */
#include "engine/core/Clock.h"

#include <mutex>
#include <optional>

namespace engine {
namespace {
std::mutex g_mutex;
std::optional<Clock::TimePoint> g_frozen;
}  // namespace

Clock::TimePoint Clock::now() {
    std::lock_guard lock(g_mutex);
    return g_frozen ? *g_frozen : std::chrono::system_clock::now();
}

int64_t Clock::unixSeconds() {
    // The cast cuts towards zero: 1.9 s gives 1, and an instant 1.5 s before 1970 gives -1.
    return std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
}

LocalDateTime Clock::toLocal(TimePoint t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    LocalDateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.dayOfWeek = tm.tm_wday;
    d.dayOfYear = tm.tm_yday + 1;
    return d;
}

LocalDateTime Clock::nowLocal() { return toLocal(now()); }

Clock::TimePoint Clock::fromLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // Lets mktime work out whether daylight saving applies on that date; 0 would claim standard
    // time and shift summer times.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

void Clock::set(TimePoint t) {
    std::lock_guard lock(g_mutex);
    g_frozen = t;
}

void Clock::setLocal(int year, int month, int day, int hour, int minute, int second) {
    set(fromLocal(year, month, day, hour, minute, second));
}

// Freezes a running clock at its present time plus the step. It reads the system clock directly
// because now() would lock the same non-recursive mutex again.
void Clock::advance(std::chrono::seconds by) {
    std::lock_guard lock(g_mutex);
    g_frozen = (g_frozen ? *g_frozen : std::chrono::system_clock::now()) + by;
}

void Clock::useSystemClock() {
    std::lock_guard lock(g_mutex);
    g_frozen.reset();
}

bool Clock::isFrozen() {
    std::lock_guard lock(g_mutex);
    return g_frozen.has_value();
}

}  // namespace engine
