// The three-day mission programme and the quests on timed reward rows.
#include <gtest/gtest.h>

#include "Helper/DateTimeHelper.h"
#include "Helper/MissionHelper.h"
#include "Helper/QuestHelper.h"
#include "Progress3TestSupport.h"
#include "engine/core/Prefs.h"

namespace {
using namespace p3test;
using T = TimedRewardId;
using Task = TaskType;

class MissionTest : public Progress3Test {};

// The first question about the day stores the start time, so the key has to be checked before any
// such call. The store is clean afterwards: the start is already saved and a crash cannot move it.
TEST_F(MissionTest, TheClockStartsAtTheFirstUseAndKeepsItsStartAcrossRuns) {
    EXPECT_FALSE(engine::Prefs::hasKey(MissionHelper::getKeySTimestampStart3DaysMission()));
    EXPECT_EQ(MissionHelper::getCurrentDayIndex(), 0);
    EXPECT_TRUE(MissionHelper::started());
    EXPECT_EQ(engine::Prefs::getString(MissionHelper::getKeySTimestampStart3DaysMission()), "2026-03-10 12:00:00");
    EXPECT_FALSE(engine::Prefs::dirty());

    struct Case {
        int day, hour;
        int32_t dayIndex;
    };
    // Hours since the start at noon on the 10th, divided by 24 and rounded down: 23 h give 0, 24 h
    // give 1, 59 h give 2 and 72 h give 3. The index goes on past the programme's end, up to 10
    // here.
    const Case cases[] = {{11, 11, 0}, {11, 12, 1}, {12, 23, 2}, {13, 12, 3}, {20, 12, 10}};
    for (const Case& c : cases) {
        h.restart();
        at(c.hour, 0, 0, c.day);
        EXPECT_EQ(MissionHelper::getCurrentDayIndex(), c.dayIndex) << c.day << " " << c.hour;
    }
}

TEST_F(MissionTest, TheDayMovesOnWithTheRunningGame) {
    // The programme starts here, one minute before midnight, at the first call below.
    at(23, 59, 0);
    EXPECT_EQ(MissionHelper::getCurrentDayIndex(), 0);
    seconds(61.f);  // past midnight: days count 86400 s from the start, not the calendar
    EXPECT_EQ(MissionHelper::getCurrentDayIndex(), 0);
    // 61 s of play and an offset of 86339 s make exactly 86400 s, the first moment of day 1.
    MissionHelper::setElapsedSecondOffset(86400 - 61);
    EXPECT_EQ(MissionHelper::getCurrentDayIndex(), 1);
}

TEST_F(MissionTest, ProgressIsWrittenOnlyInTheThreeDays) {
    // Day 0 is set to 1 and raised by 2, giving 3. Both writes are saved at once, as the clean
    // store below shows.
    MissionHelper::setTaskProgress(Task::BuildTurret, 1);
    MissionHelper::increaseTaskProgress(Task::BuildTurret, 2);
    EXPECT_EQ(MissionHelper::getTaskProgress(Task::BuildTurret, 0), 3);
    EXPECT_FALSE(engine::Prefs::dirty());

    h.restart();
    at(12, 0, 0, 12);  // day 2
    // Day 2 starts from 0, not from day 0's 3: the plain writers touch only the current day,
    // unlike the one tested in the next test.
    MissionHelper::increaseTaskProgress(Task::BuildTurret, 1);
    EXPECT_EQ(MissionHelper::getTaskProgress(Task::BuildTurret, 2), 1);

    h.restart();
    at(12, 0, 0, 13);  // day 3: the programme is over
    // All three writers must refuse once the index is 3. The checks read slot 3 itself, where a
    // stray write would land.
    MissionHelper::setTaskProgress(Task::BuildTurret, 7);
    MissionHelper::increaseTaskProgress(Task::FindBed, 1);
    MissionHelper::setTaskProgressValidateHigher(Task::FindBed, 5);
    EXPECT_EQ(MissionHelper::getTaskProgress(Task::BuildTurret, 3), 0);
    EXPECT_EQ(MissionHelper::getTaskProgress(Task::FindBed, 3), 0);
    // Progress kept without a day is not bound to the programme.
    MissionHelper::increaseTaskProgressNtl(Task::FindBed, 2);
    MissionHelper::increaseTaskProgressNtl(Task::FindBed, 3);
    EXPECT_EQ(MissionHelper::getTaskProgressNtl(Task::FindBed), 5);
}

// setTaskProgressValidateHigher writes the current day and the later days but no earlier one.
// Written on day 1, a 4 gives 0, 4, 4.
TEST_F(MissionTest, EarlyProgressCarriesIntoTheFollowingDays) {
    struct Case {
        int32_t day;
        int32_t expected[3];  // days 0, 1 and 2 after writing 4 on `day`
    };
    const Case cases[] = {{0, {4, 4, 4}}, {1, {0, 4, 4}}, {2, {0, 0, 4}}};
    for (const Case& c : cases) {
        h.restart();
        // Each case needs an empty store, or the 4 written by the case before would still be
        // there.
        engine::Prefs::deleteAll();
        at(12);
        // The start is set at noon first; moving to a day works by an offset counted from that
        // start.
        MissionHelper::init();
        MissionHelper::restoreToDayIndex(c.day);
        ASSERT_EQ(MissionHelper::getCurrentDayIndex(), c.day);
        MissionHelper::setTaskProgressValidateHigher(Task::UpgradeDoorLv2, 4);
        MissionHelper::setTaskProgressValidateHigher(Task::UpgradeDoorLv2, 3);  // lower: ignored
        for (int32_t d = 0; d < 3; ++d)
            EXPECT_EQ(MissionHelper::getTaskProgress(Task::UpgradeDoorLv2, d), c.expected[d]) << "written on " << c.day << ", day " << d;
    }
}

TEST_F(MissionTest, TestAidsMoveTheProgrammeAndSurviveARestart) {
    // Adds 86400 s to the offset and leaves the stored start alone.
    MissionHelper::debug_add1Day();
    EXPECT_EQ(MissionHelper::getCurrentDayIndex(), 1);
    EXPECT_EQ(MissionHelper::getElapsedSecondOffset(), 86400);
    MissionHelper::restoreToDayIndex(0);
    EXPECT_EQ(MissionHelper::getCurrentDayIndex(), 0);
    // No explicit save follows, so the move must already be on disk when the restart comes.
    MissionHelper::restoreToDayIndex(2);
    h.restart();
    at(12);
    EXPECT_EQ(MissionHelper::getCurrentDayIndex(), 2);
    EXPECT_TRUE(h.logged("programme is now on day 2"));
}

TEST_F(MissionTest, AStartDateThatDoesNotReadEndsTheProgramme) {
    // Text that cannot be parsed reads as the zero time point. That lies so far back that the day
    // index is beyond 2, so progress is refused just as after a finished programme.
    engine::Prefs::setString(MissionHelper::getKeySTimestampStart3DaysMission(), "yesterday-ish");
    EXPECT_EQ(MissionHelper::getDateStart3DaysMission(), engine::Clock::TimePoint{});
    EXPECT_GT(MissionHelper::getCurrentDayIndex(), 2);
    MissionHelper::setTaskProgress(Task::FindBed, 1);
    EXPECT_EQ(MissionHelper::getTaskProgress(Task::FindBed, MissionHelper::getCurrentDayIndex()), 0);
}

TEST_F(MissionTest, StateAndLists) {
    MissionHelper::set3DayMissionProgressEnum(2);
    h.restart();
    EXPECT_EQ(MissionHelper::get3DayMissionProgressEnum(), 2);
    EXPECT_TRUE(MissionHelper::getListMission().empty());
    const auto& tasks = MissionHelper::listTask();
    // Fatal on failure, because the loop below indexes the six expected tasks by position.
    ASSERT_EQ(tasks.size(), 6u);
    const Task order[] = {Task::FindBed, Task::UpgradeBedLv2, Task::UpgradeDoorLv2, Task::BuildTurret, Task::UpgradeTurretLv3, Task::BuildSolarPower};
    for (size_t i = 0; i < tasks.size(); ++i) {
        EXPECT_EQ(tasks[i].type, order[i]);
        EXPECT_EQ(tasks[i].target, 1);
    }
}

class QuestTest : public Progress3Test {};

// Progress may bring a row down to one step but not to zero; that last step is left for the claim.
// Here 3 are left and 5 more steps arrive, yet 1 remains.
TEST_F(QuestTest, QuestStepsCountDownButNeverClaimTheLastStep) {
    // FreeDiamond: 5 steps a day.
    TimedRewardHelper::countToNextReward(T::FreeDiamond, 2);  // 3 left
    QuestHelper::countStepForQuest(T::FreeDiamond, 5);
    RewardSnapshot s = QuestHelper::getRewardSnapshot(T::FreeDiamond);
    EXPECT_EQ(s.availableCount, 1);
    EXPECT_TRUE(QuestHelper::isReadyClaim(s));
    QuestHelper::countStepForQuest(T::FreeDiamond, 5);  // ready: progress claims nothing more
    EXPECT_EQ(QuestHelper::getRewardSnapshot(T::FreeDiamond).availableCount, 1);

    // Gives the row's state after the claim, or nothing when there was no step to take. The second
    // call finds the row at 0, returns empty and logs it.
    const auto claimed = QuestHelper::setQuestRewardClaimed(T::FreeDiamond);
    ASSERT_TRUE(claimed);
    EXPECT_TRUE(QuestHelper::isClaimed(*claimed));
    EXPECT_FALSE(QuestHelper::setQuestRewardClaimed(T::FreeDiamond));
    EXPECT_TRUE(h.logged("no reward to claim on row FreeDiamond"));
}

TEST_F(QuestTest, CompletedStepsAreHeldBelowTheLimit) {
    struct Case {
        int32_t steps, left;
    };
    // Steps are held between 0 and 4, one below the row's limit of 5, and what is left is 5 minus
    // that: -3 gives 5, 2 gives 3, 99 gives 1.
    const Case cases[] = {{-3, 5}, {0, 5}, {2, 3}, {4, 1}, {99, 1}};
    for (const Case& c : cases) {
        h.restart();
        engine::Prefs::deleteAll();
        QuestHelper::setCompletedStepsForQuest(T::FreeDiamond, c.steps);
        EXPECT_EQ(QuestHelper::getRewardSnapshot(T::FreeDiamond).availableCount, c.left) << c.steps;
    }
    // Goes on from the last case, where 1 step is left. A negative count must not give steps back.
    QuestHelper::countStepForQuest(T::FreeDiamond, -2);
    EXPECT_EQ(QuestHelper::getRewardSnapshot(T::FreeDiamond).availableCount, 1);
}

TEST_F(QuestTest, MilestoneBitsOfTheWeek) {
    QuestHelper::setClaimedMilestone(TimedCycle::Weekly, 0);
    QuestHelper::setClaimedMilestone(TimedCycle::Weekly, 3);
    // Bit 0 plus bit 3: 1 + 8 = 9.
    EXPECT_EQ(QuestHelper::getClaimedMilestoneRaw(TimedCycle::Weekly), 9);
    EXPECT_TRUE(QuestHelper::isClaimedMilestone(TimedCycle::Weekly, 3));
    EXPECT_FALSE(QuestHelper::isClaimedMilestone(TimedCycle::Weekly, 1));
    EXPECT_EQ(QuestHelper::getClaimedMilestoneRaw(TimedCycle::Daily), 0);  // each cycle has its own bits
    EXPECT_FALSE(engine::Prefs::dirty());

    // The highest milestone that fits. The bits are kept in a signed 32-bit value, whose bit 31 is
    // the sign.
    QuestHelper::setClaimedMilestone(TimedCycle::Weekly, 30);
    EXPECT_TRUE(QuestHelper::isClaimedMilestone(TimedCycle::Weekly, 30));
    QuestHelper::setClaimedMilestone(TimedCycle::Weekly, 31);  // no such bit: refused
    QuestHelper::setClaimedMilestone(TimedCycle::Weekly, -1);
    EXPECT_FALSE(QuestHelper::isClaimedMilestone(TimedCycle::Weekly, 31));
    EXPECT_EQ(QuestHelper::getClaimedMilestoneRaw(TimedCycle::Weekly), 9 | (1 << 30));

    at(12, 0, 0, 16);  // the next Monday: a new week
    EXPECT_EQ(QuestHelper::getClaimedMilestoneRaw(TimedCycle::Weekly), 0);
    // The week number is part of the key, so nothing has to be cleared on Monday: the new week
    // reads a key that has not been written yet.
    EXPECT_EQ(QuestHelper::milestoneKey(TimedCycle::Weekly), "quest_milestone_Weekly_" + std::to_string(DateTimeHelper::getNowWeekInt()));
}

// The week runs from Monday 29 December to Sunday 4 January, so the change of year inside it must
// not lose the bits. The daily cycle's milestones follow the week too, which is why a bit set on
// Wednesday still stands on Friday.
TEST_F(QuestTest, TheFirstDaysOfJanuaryKeepTheirDecemberWeek) {
    engine::Clock::setLocal(2025, 12, 31, 12);  // a Wednesday
    QuestHelper::setClaimedMilestone(TimedCycle::Daily, 2);
    engine::Clock::setLocal(2026, 1, 2, 12);  // the same week, a new year
    EXPECT_TRUE(QuestHelper::isClaimedMilestone(TimedCycle::Daily, 2));
    engine::Clock::setLocal(2026, 1, 5, 12);  // the first Monday of 2026
    EXPECT_FALSE(QuestHelper::isClaimedMilestone(TimedCycle::Daily, 2));
}

}  // namespace
