#pragma once
// Which item kind a picture stands for. Every picture of a reward, a price or an item is painted
// through ItemSprite::paint, which leaves this mark on it, so one table gives every window its pictures
// and a window that names a sprite of its own shows up as an unmarked item picture.
#include <cstdint>

#include "Records/PackageRewardType.h"
#include "engine/core/Core.h"

class RewardKindMark : public engine::Behaviour {
public:
    static constexpr std::string_view TYPE_NAME = "RewardKindMark";
    PackageRewardType kind = PackageRewardType::Gold;
    int32_t itemId = 0;

    const char* typeName() const override { return "RewardKindMark"; }
};
