#pragma once
// One production slot of a workshop line: locked beyond the workshop's limit, holding a batch, or
// counting down (once a second of game time) to the next batch; when the countdown runs out the
// owner hears of it and the red dots check themselves again.
#include <cstdint>
#include <functional>

#include "Helper/WorkshopHelper.h"
#include "Helper/WorkshopInfo.h"
#include "Meta/WorkshopRewardSlot.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ILvWorkshopReward : public engine::Behaviour, public WorkshopRewardSlot {
public:
    engine::Ref<engine::GameObject> groupReward;
    engine::Ref<engine::GameObject> groupLocked;
    engine::Ref<engine::GameObject> groupCooldown;
    engine::Ref<engine::Text> textRewardAmount;
    engine::Ref<engine::Text> textCooldownTime;
    engine::Ref<engine::Image> cooldownFill;
    std::function<void()> rewardCountdownEndedCallback;
    WorkshopInfo workshopInfo;

    void setData(const WorkshopInfo& info, int32_t stepIndex, const RewardSnapshot& snapshot) override;
    void setRewardCountdownEndedCallback(std::function<void()> callback) override {
        rewardCountdownEndedCallback = std::move(callback);
    }
    const char* typeName() const override { return "ILvWorkshopReward"; }

private:
    engine::Routine countdown(int64_t seconds);
};
