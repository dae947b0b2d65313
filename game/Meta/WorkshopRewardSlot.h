#pragma once
// One production slot of a workshop tile, as the tile drives it: the slot shows itself locked,
// holding a batch or counting down to the next one from (the machine's information, its index
// among the slots, the production row's snapshot), and reports the end of its countdown. The
// slot list item of the workshop window implements it.
#include <cstdint>
#include <functional>

#include "Helper/TimedRewardHelper.h"
#include "Helper/RewardSnapshot.h"
#include "Helper/WorkshopHelper.h"
#include "Helper/WorkshopInfo.h"

class WorkshopRewardSlot {
public:
    virtual ~WorkshopRewardSlot() = default;
    virtual void setData(const WorkshopInfo& workshopInfo, int32_t stepIndex, const RewardSnapshot& snapshot) = 0;
    virtual void setRewardCountdownEndedCallback(std::function<void()> callback) = 0;
};
