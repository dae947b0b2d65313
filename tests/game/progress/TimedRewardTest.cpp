/*
 * These tests check the timed reward rows against a settable clock, calling the helper directly
 * without booting the first scene. Interval rows such as Stamina count whole steps since a stored
 * date and time, while fixed-hour rows such as FreeDiamond refill when the next period begins. A
 * query or claim returns a snapshot with the available count and the seconds to the next step, and
 * the stored stamp is what carries the state across a restart. Moving the clock between calls
 * therefore stands in for time passing.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Helper/RewardSnapshot.h"
#include "ProgressTestSupport.h"
#include "engine/core/Prefs.h"

namespace {
using namespace progress_test;
using T = TimedRewardId;

class TimedRewardTest : public ProgressTest {};

TEST_F(TimedRewardTest, IntervalRowFromItsStampAtNoon) {
    struct Case {
        int hour, minute, second;
        // The available count is capped at the row's limit, but the countdown is not: it keeps
        // running through the steps even when the row is full.
        int32_t available;
        int64_t secondsToNext;
    };
    // The stamina row: one step every 10 minutes, at most 30, counted from a stamp at 12:00:00.
    const std::array<Case, 8> cases = {{
        {12, 0, 0, 0, 600},
        {12, 9, 59, 0, 1},
        {12, 10, 0, 1, 600},
        {12, 25, 30, 2, 270},
        {15, 0, 0, 18, 600},   // 3 hours: 18 steps, not 17.99 cut to 17
        {18, 0, 0, 30, 600},   // 6 hours: the limit
        {23, 59, 59, 30, 1},
        {11, 0, 0, 0, 4200},   // the clock was set back: no step, and the first one is still 12:10
    }};
    at(12);
    // This puts the stamp at the current time, 12:00:00. The queries in the loop do not move it,
    // so each case is measured from the same stamp whatever its order, even the one that goes back
    // to 11:00.
    TimedRewardHelper::clearRemainingReward(T::Stamina);
    for (const Case& c : cases) {
        at(c.hour, c.minute, c.second);
        const RewardSnapshot s = TimedRewardHelper::getRewardSnapshot(T::Stamina);
        EXPECT_EQ(s.availableCount, c.available) << c.hour << ":" << c.minute << ":" << c.second;
        EXPECT_EQ(s.secondsToNext, c.secondsToNext) << c.hour << ":" << c.minute << ":" << c.second;
    }
}

TEST_F(TimedRewardTest, FirstIntervalQueryStartsTheClockAndSavesIt) {
    const RewardSnapshot first = TimedRewardHelper::getRewardSnapshot(T::Stamina);
    EXPECT_EQ(first.availableCount, 0);
    EXPECT_EQ(first.secondsToNext, 600);
    EXPECT_FALSE(engine::Prefs::dirty());  // written and flushed at once

    h.restart();  // only what was saved survives
    later(20);
    // Two steps after 20 minutes prove that the stamp survived. Had it been lost, this query would
    // have started a new clock and returned 0.
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(T::Stamina).availableCount, 2);
}

TEST_F(TimedRewardTest, IntervalClaimKeepsTheStartedStepUnlessTheRowWasFull) {
    TimedRewardHelper::clearRemainingReward(T::Stamina);  // stamp 12:00:00
    at(12, 25, 30);
    // The claim moves the stamp forward by the claimed steps, not to the current time, so the 330
    // seconds already run toward the third step are kept.
    RewardSnapshot s = TimedRewardHelper::countToNextReward(T::Stamina, 2);
    EXPECT_EQ(s.availableCount, 0);
    EXPECT_EQ(s.secondsToNext, 270);  // the stamp moved to 12:20:00
    EXPECT_EQ(engine::Prefs::getString(TimedRewardHelper::stampKey(T::Stamina)), "2026-03-10 12:20:00");

    at(20);  // full long ago: a claim restarts the clock at the claim
    // After 7 hours 40 minutes, 46 steps have passed but only 30 count. Moving the stamp by 30
    // steps would put it at 17:20 and make 16 more available immediately, so a claim on a full row
    // starts again from the present.
    s = TimedRewardHelper::countToNextReward(T::Stamina, 30);
    EXPECT_EQ(s.availableCount, 0);
    EXPECT_EQ(s.secondsToNext, 600);
    EXPECT_EQ(engine::Prefs::getString(TimedRewardHelper::stampKey(T::Stamina)), "2026-03-10 20:00:00");
    EXPECT_FALSE(engine::Prefs::dirty());
}

TEST_F(TimedRewardTest, FixedHourRowsRefillAtTheNextPeriodWithoutAWrite) {
    // A row without a stamp counts as full, and the wait runs from noon to midnight.
    RewardSnapshot s = TimedRewardHelper::getRewardSnapshot(T::FreeDiamond);
    EXPECT_EQ(s.availableCount, 5);
    EXPECT_EQ(s.secondsToNext, 12 * 3600);  // to midnight
    EXPECT_FALSE(engine::Prefs::hasKey(TimedRewardHelper::stampKey(T::FreeDiamond)));  // a query writes nothing

    s = TimedRewardHelper::countToNextReward(T::FreeDiamond, 5);
    EXPECT_EQ(s.availableCount, 0);
    EXPECT_EQ(s.secondsToNext, 12 * 3600);
    EXPECT_FALSE(engine::Prefs::dirty());

    h.restart();
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(T::FreeDiamond).availableCount, 0);
    at(0, 0, 1, 11);
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(T::FreeDiamond).availableCount, 5);
    // The stamp holds the day of the claim as a number made of year, month and day. It still reads
    // the 10th although the clock is on the 11th, so the refill is worked out on reading and not
    // written back.
    EXPECT_EQ(engine::Prefs::getInt(TimedRewardHelper::stampKey(T::FreeDiamond)), 20260310);

    // A claim that leaves steps does not set the countdown.
    s = TimedRewardHelper::countToNextReward(T::TicketAd, 1);
    EXPECT_EQ(s.availableCount, 3);
    EXPECT_EQ(s.secondsToNext, 0);
}

// Setting the clock back a day must neither refill a claimed row nor lose the claim. The reward
// returns only when the clock passes into the day after the claim, here the 11th.
TEST_F(TimedRewardTest, FixedHourRowAfterTheClockWasSetBack) {
    TimedRewardHelper::countToNextReward(T::DailyReward, 1);
    at(12, 0, 0, 9);
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(T::DailyReward).availableCount, 0);
    at(12, 0, 0, 10);
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(T::DailyReward).availableCount, 0);
    at(0, 0, 1, 11);
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(T::DailyReward).availableCount, 1);
}

TEST_F(TimedRewardTest, DamagedIntervalStampRestartsItsClockWhereverItIsRead) {
    // Nothing claims a row that has no step, so a stamp that stayed unreadable would stop stamina
    // recovery and workshop production for good.
    enum class Touch { Snapshot, AvailableCount, Claim };
    struct Case {
        T id;
        int minutesPerStep;
        Touch touch;
    };
    const std::array<Case, 6> cases = {{
        {T::Stamina, 10, Touch::Snapshot},
        {T::Stamina, 10, Touch::AvailableCount},
        {T::Stamina, 10, Touch::Claim},
        {T::WorkshopGold, 60, Touch::Snapshot},
        {T::WorkshopGold, 60, Touch::AvailableCount},
        {T::WorkshopGold, 60, Touch::Claim},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.id) + " touched by " + std::to_string(static_cast<int>(c.touch)));
        // Each case ends one full step later, so the clock goes back to noon to keep the expected
        // stamp the same for all of them.
        at(12);
        const std::string key = TimedRewardHelper::stampKey(c.id);
        engine::Prefs::setString(key, "yesterday-ish");
        // Saving here clears the pending write, so the later dirty check reflects only what the
        // helper itself wrote.
        engine::Prefs::save();
        switch (c.touch) {
            case Touch::Snapshot: {
                const RewardSnapshot s = TimedRewardHelper::getRewardSnapshot(c.id);
                EXPECT_EQ(s.availableCount, 0);
                EXPECT_EQ(s.secondsToNext, c.minutesPerStep * 60);
                break;
            }
            case Touch::AvailableCount:
                EXPECT_EQ(TimedRewardHelper::getAvailableRewardCount(*TimedRewardHelper::getRewardInfo(c.id)), 0);
                break;
            // A claim of 0 takes nothing but still reads the stamp, which is enough to repair it.
            case Touch::Claim: TimedRewardHelper::countToNextReward(c.id, 0); break;
        }
        EXPECT_EQ(engine::Prefs::getString(key), "2026-03-10 12:00:00");
        EXPECT_FALSE(engine::Prefs::dirty());  // the restarted stamp is saved at once
        EXPECT_TRUE(h.logged("timed reward " + enumName(c.id) + ": the stored stamp is damaged"));

        // One minute before the step ends there must be nothing, and one minute later exactly one,
        // for both the 10-minute and the 60-minute row. That shows the clock runs from the repair
        // and that the queries in between do not restart it.
        later(c.minutesPerStep - 1);
        EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(c.id).availableCount, 0);
        later(1);
        EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(c.id).availableCount, 1);
    }
}

TEST_F(TimedRewardTest, RowChangesLastForTheRunOnly) {
    TimedRewardHelper::updateRewardInfo(T::WorkshopGold, 2.f, 3);
    EXPECT_EQ(TimedRewardHelper::getRewardInfo(T::WorkshopGold)->stepLimit, 3);
    // The refused change leaves the earlier step length of 2 hours in place.
    TimedRewardHelper::updateRewardInfo(T::WorkshopGold, 0.f, 5);  // no step length: refused
    EXPECT_FLOAT_EQ(TimedRewardHelper::getRewardInfo(T::WorkshopGold)->timedHourEachStep, 2.f);
    TimedRewardHelper::updateRewardInfo(T::None, 1.f, 1);  // no such row: ignored
    EXPECT_EQ(TimedRewardHelper::getRewardInfo(T::None), nullptr);

    const std::array<T, 4> tickets = {T::TicketAd, T::Ticket30Mins, T::TicketBuyGem, T::None};
    // The limits of the listed rows are added together, and None has no row and so adds nothing.
    EXPECT_EQ(TimedRewardHelper::getStepLimitCount(tickets), 7);

    h.restart();
    // A restart brings back the built-in limit of 1 and step of 1 hour, so changes to a row must
    // be applied again on each run.
    EXPECT_EQ(TimedRewardHelper::getRewardInfo(T::WorkshopGold)->stepLimit, 1);
    EXPECT_FLOAT_EQ(TimedRewardHelper::getRewardInfo(T::WorkshopGold)->timedHourEachStep, 1.f);
}

TEST_F(TimedRewardTest, NegativeClaimIsRefused) {
    const RewardSnapshot s = TimedRewardHelper::countToNextReward(T::TicketAd, -10);
    EXPECT_EQ(s.availableCount, 4);
    // The second query checks the stored state as well, not just the snapshot that the refused
    // claim returned.
    EXPECT_EQ(TimedRewardHelper::getRewardSnapshot(T::TicketAd).availableCount, 4);
}

}  // namespace
