#pragma once
// The progression chests of the selected stage on the stage information panel. A chest shows
// opened once claimed, opening while it can be claimed (day chests need a share of the wall kept:
// above 0 for chest 0, above a half for chest 1, all of it from chest 2 on), closed otherwise. A tap
// on the opening chest claims it, once, and grants its rewards through the reward window.
#include <cstdint>
#include <vector>

#include "Game/Home/ItemStageProgressionReward.h"
#include "Records/PackageItem.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class ItemStageProgression : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> chestOpened;
    engine::Ref<engine::GameObject> chestOpening;
    engine::Ref<engine::GameObject> chestClosed;
    engine::Ref<engine::Text> textClearance;
    std::vector<engine::Ref<ItemStageProgressionReward>> listItemReward;
    int32_t stageIndex = 0;
    int32_t chestIndex = 0;
    float clearanceThreshold = 0;

    void setData(int32_t stage, int32_t itemIndex);
    // Bound to the opening chest.
    void onClickChestOpening();
    bool isOpenable() const;

    // The rewards of a chest in the selected mode (empty for a chest that does not exist).
    static std::vector<PackageItem> chestRewards(int32_t chestIndex);

    const char* typeName() const override { return "ItemStageProgression"; }
};
