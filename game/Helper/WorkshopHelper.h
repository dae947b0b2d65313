#pragma once
// The workshop: three machines (gold, blueprints, gems) that produce over real time. A machine's
// level sets its production interval and stock limit (written into its timed reward row, which
// does the producing), its batch, and the price, duration and required day of its next upgrade.
// Stored per machine: the level (default 1) and, while an upgrade runs, its start time as a
// date-time text; the presence of the start key means that an upgrade is running.
#include <cstdint>
#include <map>
#include <string>

#include "Helper/GemGrade.h"
#include "Records/PackageRewardType.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/Utility/WeightedRandomizer.h"
#include "engine/core/Clock.h"
#include "Helper/WorkshopInfo.h"

class WorkshopHelper {
public:
    static const WeightedRandomizer<GemGrade>& gemGradeWeights();

    // Start-up: the information of Gold, Blueprint and Gem at their stored levels, in that order.
    static void init();
    static void refreshWorkshopInfo(PackageRewardType rewardType);
    static WorkshopInfo buildWorkshopInfo(PackageRewardType rewardType, int32_t level);

    // The stored level; a stored value below 1 is reported and read as 1.
    static int32_t getWorkshopLevel(PackageRewardType rewardType);
    // The information in use (built from the stored level when not yet built).
    static WorkshopInfo getWorkshopInfo(PackageRewardType rewardType);
    static int32_t getUpgradePriceDiamond(int32_t level);
    // Ends the running upgrade: the next level and no start time, flushed together, then the
    // information and the production row follow.
    static WorkshopInfo increaseWorkshopLevel(PackageRewardType rewardType);

    static bool isUpgrading(PackageRewardType rewardType);
    static void setStartUpgradingTime(PackageRewardType rewardType);
    // The stored start; when it is missing or does not read, the upgrade starts now.
    static engine::Clock::TimePoint getStartUpgradingTime(PackageRewardType rewardType);
    static void clearStartUpgradingTime(PackageRewardType rewardType);
    static float getElapsedTimeHourFromStartUpgrading(PackageRewardType rewardType);

    // The production row and the free (ad) row of a machine; None for other types.
    static TimedRewardId getTimedIdInterval(PackageRewardType rewardType);
    static TimedRewardId getTimedIdFree(PackageRewardType rewardType);
    static std::string getWorkshopName(PackageRewardType rewardType);

    static std::string levelKey(PackageRewardType rewardType);
    static std::string startKey(PackageRewardType rewardType);

private:
    static void reset() { workshopInfos().clear(); }
    static std::map<PackageRewardType, WorkshopInfo>& workshopInfos();
};
