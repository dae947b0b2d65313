/*
 * Turns a game mode into its timed-reward row and splits that row's available steps into free and
 * ad raids. Counting a raid claims one step of the same row, and a mode without a row is left
 * alone.
 */
#include "Helper/RaidHelper.h"
#include "Helper/RaidCountData.h"

#include <algorithm>
#include <limits>

#include "Helper/ProductPackageHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Helper/TimedRewardInfo.h"

namespace {
std::optional<TimedRewardId> rowOf(GameMode mode) {
    switch (mode) {
        case GameMode::Day: return TimedRewardId::BlitzDay;
        case GameMode::Night: return TimedRewardId::BlitzNight;
        default: return std::nullopt;
    }
}
}  // namespace

std::optional<RaidCountData> RaidHelper::getRaidCountData(GameMode gameMode) {
    const auto row = rowOf(gameMode);
    if (!row) return std::nullopt;
    const int64_t available = TimedRewardHelper::getRewardSnapshot(*row).availableCount;
    const TimedRewardInfo* info = TimedRewardHelper::getRewardInfo(*row);
    const int64_t limit = info ? info->stepLimit : 0;
    if (ProductPackageHelper::isPurchasedPrivilegePass()) return RaidCountData{std::numeric_limits<int32_t>::max(), 0};
    // The ad share is capped at limit - 1 and the free share is what lies above it: with a limit
    // of 3, 3 available steps give 1 free and 2 ad raids, and 2 steps give 0 and 2.
    return RaidCountData{static_cast<int32_t>(std::max<int64_t>(available - limit + 1, 0)),
                         static_cast<int32_t>(std::min<int64_t>(available, limit - 1))};
}

void RaidHelper::countRaid(GameMode gameMode) {
    if (const auto row = rowOf(gameMode)) TimedRewardHelper::countToNextReward(*row, 1);
}
