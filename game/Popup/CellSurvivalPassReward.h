#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "Records/PackageItem.h"
#include "engine/ui/Text.h"

// Where a reward of a tier stands for the player.
enum class PassRewardStatus : int32_t { InProgress = 0, ReadyClaim = 1, Claimed = 2 };

// One reward of a tier row.
class CellSurvivalPassReward : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> iconContainer;
    engine::Ref<engine::GameObject> frameActive;
    engine::Ref<engine::GameObject> markerLocked;
    engine::Ref<engine::GameObject> markerClaimed;
    bool isUnlocked = false;

    void setData(const PackageItem& reward);
    void setIsUnlocked(bool unlocked) { isUnlocked = unlocked; }
    void setStatusInProgress();
    void setStatusReadyClaim();
    void setStatusClaimed();
    const char* typeName() const override { return "CellSurvivalPassReward"; }

private:
    // A locked cell shows the lock whatever its status.
    bool showLocked();
};
