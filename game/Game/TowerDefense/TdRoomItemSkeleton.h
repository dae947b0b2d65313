#pragma once
// A tower-defence building drawn by a skeleton: its action animation plays once, then it idles.
#include <string>

#include "Game/TowerDefense/TdRoomItem.h"
#include "engine/skeleton/SkeletonAnimation.h"

class TdRoomItemSkeleton : public TdRoomItem {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string actionAnimationName = "action";
    std::string idleAnimationName = "idle";
    void showActionAnimation() override;
    const char* typeName() const override { return "TdRoomItemSkeleton"; }
};
