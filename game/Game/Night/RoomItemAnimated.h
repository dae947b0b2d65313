#pragma once
// An item with a skeleton that plays an action once and then goes back to idling (the siren going
// off, the crucifix stunning a monster).
#include <string>

#include "Game/Night/RoomItem.h"

namespace engine {
class SkeletonAnimation;
}

class RoomItemAnimated : public RoomItem {
public:
    static constexpr const char* TYPE_NAME = "RoomItemAnimated";

    engine::Ref<engine::SkeletonAnimation> skeletonModel;
    std::string actionAnimationName = "action";
    std::string idleAnimationName = "idle";

    // Without a skeleton nothing plays.
    void showActionAnimation() override;

    const char* typeName() const override { return TYPE_NAME; }
};
