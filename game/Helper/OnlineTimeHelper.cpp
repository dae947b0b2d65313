#include "Helper/OnlineTimeHelper.h"

#include <algorithm>

#include "Helper/DateTimeHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"

int32_t OnlineTimeHelper::getSignedDay() { return DateTimeHelper::getSignedDay(); }
void OnlineTimeHelper::setSignedDay(int32_t day) { DateTimeHelper::setSignedDay(day); }
int32_t OnlineTimeHelper::getLastOnlineDate() { return DateTimeHelper::getLastOnlineDate(); }
void OnlineTimeHelper::setLastOnlineDate(int32_t date) { DateTimeHelper::setLastOnlineDate(date); }
int32_t OnlineTimeHelper::getPrevOnlineTimeInDay() { return DateTimeHelper::getPrevOnlineTimeInDay(); }
void OnlineTimeHelper::setOnlineTimeInDay(int32_t time) { DateTimeHelper::setOnlineTimeInDay(time); }
int32_t OnlineTimeHelper::getNowDate() { return DateTimeHelper::getNowDateInt(); }
int32_t OnlineTimeHelper::getNowOnlineTimeInDay() { return DateTimeHelper::getNowOnlineTimeInDay(); }

int32_t OnlineTimeHelper::getOnlineTimeOfThisRun() {
    // The rule of DateTimeHelper::getNowOnlineTimeInDay, for the part it adds to the stored time.
    const auto now = engine::Clock::nowLocal();
    const int32_t sinceMidnight = now.hour * 3600 + now.minute * 60 + now.second;
    const auto sinceStart = static_cast<int32_t>(std::min(engine::Time::timeAsDouble(), 86400.0));
    return std::min(sinceMidnight, sinceStart);
}
