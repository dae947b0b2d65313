#include "Helper/OnlineTimeHelper.h"

#include <algorithm>

#include "Helper/DateTimeHelper.h"
#include "Kestrum/Utility/SaturatingMath.h"
#include "Helper/StaticReset.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"

namespace {
// The seconds of this run already added to the stored time, and the day they were added to.
struct Recorded {
    int32_t date = 0;
    int32_t seconds = 0;
};
Recorded g_recorded;
void reset() { g_recorded = Recorded{}; }

// This run's seconds of `today` that are not stored yet.
int32_t unrecordedSeconds(int32_t today) {
    whenRestarted<Recorded>(&reset);
    const int32_t already = g_recorded.date == today ? g_recorded.seconds : 0;
    return std::max(0, OnlineTimeHelper::getOnlineTimeOfThisRun() - already);
}
}  // namespace

int32_t OnlineTimeHelper::getSignedDay() { return DateTimeHelper::getSignedDay(); }
void OnlineTimeHelper::setSignedDay(int32_t day) { DateTimeHelper::setSignedDay(day); }
int32_t OnlineTimeHelper::getLastOnlineDate() { return DateTimeHelper::getLastOnlineDate(); }
void OnlineTimeHelper::setLastOnlineDate(int32_t date) { DateTimeHelper::setLastOnlineDate(date); }
int32_t OnlineTimeHelper::getPrevOnlineTimeInDay() { return DateTimeHelper::getPrevOnlineTimeInDay(); }
void OnlineTimeHelper::setOnlineTimeInDay(int32_t time) { DateTimeHelper::setOnlineTimeInDay(time); }
int32_t OnlineTimeHelper::getNowDate() { return DateTimeHelper::getNowDateInt(); }
int32_t OnlineTimeHelper::getNowOnlineTimeInDay() {
    const int32_t last = getLastOnlineDate();
    const int32_t today = getNowDate();
    const int32_t s = unrecordedSeconds(today);
    if (last == today) return saturatingAdd(getPrevOnlineTimeInDay(), s);
    if (last > today) return 0;  // the clock went back: nothing of today is known
    return s;
}

void OnlineTimeHelper::recordOnlineTime() {
    const int32_t today = getNowDate();
    const int32_t last = getLastOnlineDate();
    if (last > today) return;
    const int32_t add = unrecordedSeconds(today);
    if (last < today) {
        setLastOnlineDate(today);
        setOnlineTimeInDay(add);
    } else if (add > 0) {
        setOnlineTimeInDay(saturatingAdd(getPrevOnlineTimeInDay(), add));
    }
    g_recorded = {today, getOnlineTimeOfThisRun()};
}

int32_t OnlineTimeHelper::getOnlineTimeOfThisRun() {
    // The rule of DateTimeHelper::getNowOnlineTimeInDay, for the part it adds to the stored time.
    const auto now = engine::Clock::nowLocal();
    const int32_t sinceMidnight = now.hour * 3600 + now.minute * 60 + now.second;
    const auto sinceStart = static_cast<int32_t>(std::min(engine::Time::timeAsDouble(), 86400.0));
    return std::min(sinceMidnight, sinceStart);
}
