#pragma once
// The icon of one reward under a holder: the reward kind's icon template ("ItemResource/<kind>")
// when one is registered, else a plain tile of the kind's picture with its amount below. Either
// way an ItemResource, centred in the holder, with alwaysAlignCenter set and the amount written.
// A gem reward shows a gem tile (its grade's colour and frame, its effect's mark, its gear's badge)
// and always the count 1 (one gem, whatever the amount).
#include <cstdint>

#include "Records/PackageItem.h"
#include "Kestrum/UI/ItemResource.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"

#include <string>

namespace RewardIcon {

inline constexpr engine::Vector2 SIZE{180, 180};

// None without a holder.
ItemResource* place(engine::Transform* holder, PackageRewardType rewardType, int32_t amount, int32_t itemId = 0);
ItemResource* place(engine::Transform* holder, const PackageItem& item);
// A plain picture of a kind (ItemSprite's, marked with the kind) that catches no touches.
engine::Image* picture(const std::string& name, engine::GameObject* parent, PackageRewardType rewardType, engine::Vector2 size,
                       engine::Vector2 pos, int32_t itemId = 0);

}  // namespace RewardIcon
