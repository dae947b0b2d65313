/*
 * Treats a quest as a timed reward whose last step is the claim, and records claimed milestones as
 * bits of one stored integer. countStepForQuest stops with one step left, which marks the quest as
 * ready, and setQuestRewardClaimed takes that step. Progress lives in TimedRewardHelper; the
 * milestone bits are kept here, in the preferences.
 */
#include "Helper/QuestHelper.h"

#include <algorithm>
#include <string>

#include "Helper/DateTimeHelper.h"
#include "Helper/HomeFeatureConstants.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

constexpr int32_t MAX_MILESTONE_INDEX = 30;  // bit 31 is the sign bit of the stored integer

std::string_view cycleName(TimedCycle cycle) { return cycle == TimedCycle::Weekly ? "Weekly" : "Daily"; }

bool isValidIndex(int32_t index) { return index >= 0 && index <= MAX_MILESTONE_INDEX; }

int32_t availableSteps(TimedRewardId id) { return TimedRewardHelper::getRewardSnapshot(id).availableCount; }

}  // namespace

RewardSnapshot QuestHelper::getRewardSnapshot(TimedRewardId id) { return TimedRewardHelper::getRewardSnapshot(id); }

void QuestHelper::countStepForQuest(TimedRewardId id, int32_t steps) {
    const int32_t available = availableSteps(id);
    if (available <= 1 || steps <= 0) return;
    // Leaves the claim step open: with 5 steps available, 7 reported steps count as 4 and 1
    // remains. A quest already at 1 or 0 returned above.
    TimedRewardHelper::countToNextReward(id, std::min(steps, available - 1));
}

void QuestHelper::setCompletedStepsForQuest(TimedRewardId id, int32_t steps) {
    const TimedRewardInfo* info = TimedRewardHelper::getRewardInfo(id);
    if (!info) return;
    const int32_t most = std::max(info->stepLimit - 1, 0);
    TimedRewardHelper::countToNextReward(id, std::clamp(steps, 0, most));
}

std::optional<RewardSnapshot> QuestHelper::setQuestRewardClaimed(TimedRewardId id) {
    // Exactly 1 means all progress is made and the claim is open; 0 or more than 1 leaves the
    // quest untouched.
    if (availableSteps(id) != 1) {
        engine::Log::warning(std::string(HomeFeatureText::LOG_QUEST_NOT_READY) + enumName(id));
        return std::nullopt;
    }
    return TimedRewardHelper::countToNextReward(id, 1);
}

// The week number is part of the key for both cycles, so the bits start at 0 under a new number
// without any reset.
std::string QuestHelper::milestoneKey(TimedCycle timedCycle) {
    return std::string(HomeFeatureText::KEY_QUEST_MILESTONE_PREFIX) + std::string(cycleName(timedCycle)) +
           std::string(HomeFeatureText::KEY_PART_SEPARATOR) + std::to_string(DateTimeHelper::getNowWeekInt());
}

int32_t QuestHelper::getClaimedMilestoneRaw(TimedCycle timedCycle) { return engine::Prefs::getInt(milestoneKey(timedCycle), 0); }

bool QuestHelper::isClaimedMilestone(TimedCycle timedCycle, int32_t index) {
    if (!isValidIndex(index)) return false;
    return (getClaimedMilestoneRaw(timedCycle) & (int32_t{1} << index)) != 0;
}

void QuestHelper::setClaimedMilestone(TimedCycle timedCycle, int32_t index) {
    if (!isValidIndex(index)) {
        engine::Log::error("QuestHelper.setClaimedMilestone: no milestone " + std::to_string(index));
        return;
    }
    // Sets one bit and keeps the others: with milestone 0 claimed (1), claiming index 3 adds 8 and
    // stores 9. Claiming again changes nothing.
    engine::Prefs::setInt(milestoneKey(timedCycle), getClaimedMilestoneRaw(timedCycle) | (int32_t{1} << index));
    engine::Prefs::save();
}
