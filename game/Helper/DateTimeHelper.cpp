/*
 * Turns the local clock into day and week stamps and countdowns, and keeps the last online date,
 * the online time and the signed days in preferences. The week rules work on plain calendar dates,
 * so they give the same answer for a given date whatever the clock says; the getNow methods feed
 * them today's date. Countdowns find a local midnight first and then measure the seconds to it.
 * Each setter saves at once.
 */
#include "Helper/DateTimeHelper.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

#include "Helper/HelperConstants.h"
#include "Helper/OnlineTimeHelper.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StoredValue.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"

namespace {

using namespace std::chrono;

const std::string KEY_LAST_DATE(HelperText::KEY_LAST_ONLINE_DATE);
const std::string KEY_TIME_IN_DAY(HelperText::KEY_ONLINE_TIME_IN_DAY);
const std::string KEY_SIGNED(HelperText::KEY_SIGNED_DAY);

sys_days dateOf(int32_t y, int32_t m, int32_t d) {
    return sys_days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}};
}

sys_days firstMondayOf(int32_t y) {
    const sys_days jan1 = dateOf(y, 1, 1);
    // In 2025, 1 January is a Wednesday; Monday minus Wednesday is 5 days, which gives 6 January.
    return jan1 + (Monday - weekday{jan1});  // weekday difference is always 0..6 days
}

// Days back from a date to the Monday of its week.
days sinceMonday(sys_days date) { return weekday{date} - Monday; }

// Part seconds are cut off, so 59.9 seconds left reads as 59, and a target already passed gives a
// negative count.
int32_t secondsUntil(engine::Clock::TimePoint target) {
    return static_cast<int32_t>(duration_cast<seconds>(target - engine::Clock::now()).count());
}

engine::Clock::TimePoint midnightInDays(const engine::LocalDateTime& now, int32_t days) {
    // The day may run past the end of the month, as 31 + 1 = 32, and fromLocal has to carry it
    // into the next one.
    return engine::Clock::fromLocal(now.year, now.month, now.day + days);
}

}  // namespace

int32_t DateTimeHelper::weekOfYear(int32_t y, int32_t m, int32_t d) {
    const sys_days date = dateOf(y, m, d);
    const sys_days monday = firstMondayOf(y);
    // Days before the first Monday take the week number of the previous 31 December. This recurses
    // only once, since that date is never before its own year's first Monday.
    if (date < monday) return weekOfYear(y - 1, 12, 31);
    return 1 + static_cast<int32_t>((date - monday).count() / 7);
}

int32_t DateTimeHelper::weekStamp(int32_t y, int32_t m, int32_t d) {
    const sys_days date = dateOf(y, m, d);
    const year_month_day monday{date - sinceMonday(date)};
    // The year comes from the Monday and not from y: 1 January 2025 belongs to the week of Monday
    // 30 December 2024, week 53, so its stamp is 202453 and not 202553.
    return static_cast<int32_t>(monday.year()) * 100 + weekOfYear(y, m, d);
}

int32_t DateTimeHelper::getNowDateInt() {
    const auto now = engine::Clock::nowLocal();
    // Two digits each for month and day keep stamps in date order: 5 March 2025 gives 20250305.
    return now.year * 10000 + now.month * 100 + now.day;
}

int32_t DateTimeHelper::getWeekOfYear() {
    const auto now = engine::Clock::nowLocal();
    return weekOfYear(now.year, now.month, now.day);
}

int32_t DateTimeHelper::getNowWeekInt() {
    const auto now = engine::Clock::nowLocal();
    return weekStamp(now.year, now.month, now.day);
}

engine::Clock::TimePoint DateTimeHelper::getNextWeekday(int32_t dayOfWeek) {
    const auto now = engine::Clock::nowLocal();
    // The remainder of a negative number is negative in C++, hence the added 7: from Friday (5) to
    // Monday (1), -4 becomes 3 days ahead.
    const int32_t ahead = (((dayOfWeek - now.dayOfWeek) % 7) + 7) % 7;
    return midnightInDays(now, ahead);
}

engine::Clock::TimePoint DateTimeHelper::getTomorrowDate() { return midnightInDays(engine::Clock::nowLocal(), 1); }

int32_t DateTimeHelper::getTimeLeftUntilTomorrow() { return secondsUntil(getTomorrowDate()); }

int32_t DateTimeHelper::getTimeLeftUntilNextWeek() {
    const auto now = engine::Clock::nowLocal();
    constexpr int32_t monday = 1;
    int32_t ahead = (monday - now.dayOfWeek + 7) % 7;
    if (ahead == 0) ahead = 7;  // a countdown never reaches back to this morning
    return secondsUntil(midnightInDays(now, ahead));
}

// The run keeps how much of its time is already stored: OnlineTimeHelper owns the rule.
int32_t DateTimeHelper::getNowOnlineTimeInDay() { return OnlineTimeHelper::getNowOnlineTimeInDay(); }

int32_t DateTimeHelper::getLastOnlineDate() {
    return storedInt(KEY_LAST_DATE, 0, 0, std::numeric_limits<int32_t>::max());
}

void DateTimeHelper::setLastOnlineDate(int32_t date) {
    engine::Prefs::setInt(KEY_LAST_DATE, date);
    engine::Prefs::save();
}

// The upper bound, 86400, is the number of seconds in a 24-hour day.
int32_t DateTimeHelper::getPrevOnlineTimeInDay() { return storedInt(KEY_TIME_IN_DAY, 0, 0, 86400); }

void DateTimeHelper::setOnlineTimeInDay(int32_t time) {
    engine::Prefs::setInt(KEY_TIME_IN_DAY, time);
    engine::Prefs::save();
}

// The days signed so far; its remainder by the week picks the reward, so a negative count would
// read before the week's table, and the largest one would wrap at the next claim.
int32_t DateTimeHelper::getSignedDay() {
    return storedInt(KEY_SIGNED, 0, 0, std::numeric_limits<int32_t>::max() - 1);
}

void DateTimeHelper::setSignedDay(int32_t day) {
    engine::Prefs::setInt(KEY_SIGNED, day);
    engine::Prefs::save();
}
