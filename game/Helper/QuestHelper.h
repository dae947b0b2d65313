#pragma once
// Quests on top of the timed reward table. A quest row counts down: each period it starts with its
// step limit, every unit of quest progress claims one step but never the last one, so the quest is
// ready to claim at exactly 1 step left and claimed at 0. Claimed milestones of the current week
// are bits of one stored integer per cycle, so a new week starts with none claimed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Records/PackageItem.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Helper/RewardSnapshot.h"

struct QuestMilestone {
    int32_t point = 0;
    PackageItem reward;
};

class QuestHelper {
public:
    // The milestone rewards of the two cycles; nothing fills them yet.
    static inline std::vector<QuestMilestone> listMilestoneDaily;
    static inline std::vector<QuestMilestone> listMilestoneWeekly;

    static RewardSnapshot getRewardSnapshot(TimedRewardId id);
    static bool isClaimed(const RewardSnapshot& snapshot) { return snapshot.availableCount == 0; }
    static bool isReadyClaim(const RewardSnapshot& snapshot) { return snapshot.availableCount == 1; }

    // Claims up to `steps` steps (none when steps is not positive), keeping the last one.
    static void countStepForQuest(TimedRewardId id, int32_t steps);
    // Claims `steps` steps, held within 0 .. step limit - 1.
    static void setCompletedStepsForQuest(TimedRewardId id, int32_t steps);
    // Claims the last step of a ready quest and answers what is left; none (logged) otherwise.
    static std::optional<RewardSnapshot> setQuestRewardClaimed(TimedRewardId id);

    static int32_t getClaimedMilestoneRaw(TimedCycle timedCycle);
    // Milestone indices are 0 to 30; others are never claimed (a set is logged and ignored).
    static bool isClaimedMilestone(TimedCycle timedCycle, int32_t index);
    static void setClaimedMilestone(TimedCycle timedCycle, int32_t index);

    static std::string milestoneKey(TimedCycle timedCycle);
};

