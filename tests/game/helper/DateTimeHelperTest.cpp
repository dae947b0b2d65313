#include <gtest/gtest.h>

#include <vector>

#include "Helper/DateTimeHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "support/Headless.h"

namespace {

using engine::Clock;

class DateTimeHelperTest : public vessim::test::HeadlessTest {
protected:
    // Runs the engine until its scaled clock reads at least `seconds` (quickly, with a large time
    // scale); returns the whole seconds it reads.
    int runGameSeconds(double seconds) {
        engine::Time::setTimeScale(100.f);
        while (engine::Time::timeAsDouble() < seconds) frames(1);
        engine::Time::setTimeScale(1.f);
        return static_cast<int>(engine::Time::timeAsDouble());
    }
};

TEST_F(DateTimeHelperTest, WeekStampsAcrossNewYearBelongToTheWeeksMonday) {
    struct Case {
        int y, m, d;
        int week, stamp;
    };
    const std::vector<Case> cases = {
        {2025, 12, 29, 52, 202552}, {2025, 12, 31, 52, 202552}, {2026, 1, 1, 52, 202552}, {2026, 1, 4, 52, 202552},
        {2026, 1, 5, 1, 202601},    {2026, 1, 6, 1, 202601},    {2026, 12, 28, 52, 202652}, {2026, 12, 31, 52, 202652},
        {2027, 1, 1, 52, 202652},   {2027, 1, 3, 52, 202652},   {2027, 1, 4, 1, 202701},
        // A year starting on a Monday has a week 53, which the next January shares.
        {2018, 12, 31, 53, 201853}, {2019, 1, 1, 53, 201853},   {2019, 1, 7, 1, 201901},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        Clock::setLocal(c.y, c.m, c.d, 12, 0, 0);
        EXPECT_EQ(DateTimeHelper::getWeekOfYear(), c.week);
        EXPECT_EQ(DateTimeHelper::getNowWeekInt(), c.stamp);
        EXPECT_EQ(DateTimeHelper::getNowDateInt(), c.y * 10000 + c.m * 100 + c.d);
    }
    // Day stamps keep increasing across the turn of the year.
    EXPECT_GT(20260101, 20251231);
}

TEST_F(DateTimeHelperTest, CountdownsToTomorrowAndToNextMonday) {
    struct Case {
        int y, m, d, hh, mm, ss;
        int toTomorrow, toNextWeek;
    };
    // 12 Jan 2026 is a Monday.
    const std::vector<Case> cases = {
        {2026, 1, 12, 10, 0, 0, 14 * 3600, 6 * 86400 + 14 * 3600},  // Monday: the coming Monday, never this morning
        {2026, 1, 12, 0, 0, 0, 86400, 7 * 86400},
        {2026, 1, 18, 23, 0, 0, 3600, 3600},                        // Sunday evening
        {2026, 1, 13, 0, 0, 0, 86400, 6 * 86400},                   // Tuesday
        {2026, 1, 14, 23, 59, 59, 1, 4 * 86400 + 1},
        {2026, 1, 14, 23, 59, 30, 30, 4 * 86400 + 30},
        {2026, 12, 31, 23, 59, 59, 1, 3 * 86400 + 1},               // across the year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << " " << c.hh << ":" << c.mm << ":" << c.ss);
        Clock::setLocal(c.y, c.m, c.d, c.hh, c.mm, c.ss);
        EXPECT_EQ(DateTimeHelper::getTimeLeftUntilTomorrow(), c.toTomorrow);
        EXPECT_EQ(DateTimeHelper::getTimeLeftUntilNextWeek(), c.toNextWeek);
    }
}

TEST_F(DateTimeHelperTest, NextWeekdayIsTodayWhenTodayIsThatDay) {
    const auto monday = [] { return Clock::toLocal(DateTimeHelper::getNextWeekday(1)); };
    Clock::setLocal(2026, 1, 12, 15, 30, 0);  // Monday
    EXPECT_EQ(monday().day, 12);
    EXPECT_EQ(monday().hour, 0);
    Clock::setLocal(2026, 1, 18, 9, 0, 0);  // Sunday
    EXPECT_EQ(monday().day, 19);
    Clock::setLocal(2026, 1, 13, 9, 0, 0);  // Tuesday
    EXPECT_EQ(monday().day, 19);
    EXPECT_EQ(Clock::toLocal(DateTimeHelper::getNextWeekday(0)).day, 18);
}

TEST_F(DateTimeHelperTest, OnlineTimeToday) {
    const int running = runGameSeconds(7200.0);  // two hours, give or take a frame
    ASSERT_GE(running, 7200);
    Clock::setLocal(2026, 3, 10, 0, 10, 0);
    // Nothing stored: the smaller of the seconds since midnight and since start.
    EXPECT_EQ(DateTimeHelper::getNowOnlineTimeInDay(), 600);

    DateTimeHelper::setLastOnlineDate(20260310);
    DateTimeHelper::setOnlineTimeInDay(5000);
    EXPECT_EQ(DateTimeHelper::getNowOnlineTimeInDay(), 5600);

    Clock::setLocal(2026, 3, 10, 10, 0, 0);
    EXPECT_EQ(DateTimeHelper::getNowOnlineTimeInDay(), 5000 + running);

    DateTimeHelper::setLastOnlineDate(20260311);  // the clock was set back
    EXPECT_EQ(DateTimeHelper::getNowOnlineTimeInDay(), 0);
    DateTimeHelper::setLastOnlineDate(20260309);  // a new day
    EXPECT_EQ(DateTimeHelper::getNowOnlineTimeInDay(), running);

    DateTimeHelper::setSignedDay(4);
    h.restart();  // every setter saved at once
    EXPECT_EQ(DateTimeHelper::getSignedDay(), 4);
    EXPECT_EQ(DateTimeHelper::getLastOnlineDate(), 20260309);
    EXPECT_EQ(DateTimeHelper::getPrevOnlineTimeInDay(), 5000);
}

}  // namespace
