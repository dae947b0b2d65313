/*
 * Declares a component that turns a chest index and a reward index into one icon placed through
 * iconHolder.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Core.h"

// One reward icon of a chest.
class ItemStageProgressionReward : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> iconHolder;

    void setData(int32_t chestIndex, int32_t rewardIndex);
    const char* typeName() const override { return "ItemStageProgressionReward"; }
};
