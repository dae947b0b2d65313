#pragma once
// Everything the meta layer grants a limited number of times per day, or refills over time, is one
// row of a fixed table here: stamina recovery, free diamonds, ad tickets, the daily reward, wheel
// spins, workshop production, daily shop limits, raids. Each row's state is a stamp and a remaining
// count in the stored preferences (keys made from the row id's name); every answer is computed from
// the device clock at the moment of the call, with nothing running in the background.
//
//  FixedHour rows refill whole at the start of each period: the stamp is the period's date stamp
//  (yyyymmdd; daily periods begin `timedHourEachStep` hours after midnight).
//  Interval rows gain one step every `timedHourEachStep` hours: the stamp is a date-time text. A
//  stamp that does not read (a damaged save) restarts the row's clock when it is read, with a
//  notice, so the row never stops refilling.
//
// Interval arithmetic is done in whole milliseconds (a step of 0.16666667 h is exactly 10 minutes),
// so 3 hours of stamina are 18 steps, not 17.99.
#include <cstdint>
#include <span>
#include <string>

#include "Helper/RewardSnapshot.h"
#include "Helper/TimedRewardId.h"
#include "Helper/TimedRewardInfo.h"

class TimedRewardHelper {
public:
    // The row with that id, or none. The pointer stays valid for the run.
    static const TimedRewardInfo* getRewardInfo(TimedRewardId rewardId);
    static int32_t getAvailableRewardCount(const TimedRewardInfo& rewardInfo);
    // For an Interval row that has no stamp yet, this first query starts its clock (and saves).
    static RewardSnapshot getRewardSnapshot(TimedRewardId id);
    // Claims `steps` steps (a negative count is refused as 0) and answers what is left.
    static RewardSnapshot countToNextReward(TimedRewardId id, int32_t steps);
    // No step left, and the row's period or clock restarts now.
    static RewardSnapshot clearRemainingReward(TimedRewardId id);
    // Changes a row for the rest of the run (nothing is stored). An Interval row refuses hours that
    // are not a positive number.
    static void updateRewardInfo(TimedRewardId rewardId, float timedHourEachStep, int32_t stepLimit);
    static int32_t getStepLimitCount(std::span<const TimedRewardId> timedRewardIds);

    // The stored state's keys of a row.
    static std::string stampKey(TimedRewardId id);
    static std::string countKey(TimedRewardId id);
    // The current period stamp of a FixedHour row.
    static int32_t currentPeriodStamp(const TimedRewardInfo& rewardInfo);
};
