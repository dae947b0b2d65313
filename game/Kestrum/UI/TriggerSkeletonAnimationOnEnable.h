#pragma once
// Plays one animation, once, on a skeleton every time its object is enabled.
#include <string>

#include "engine/core/Core.h"
#include "engine/skeleton/SkeletonAnimation.h"

class TriggerSkeletonAnimationOnEnable : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string animationName;

    void onEnable() override;
    const char* typeName() const override { return "TriggerSkeletonAnimationOnEnable"; }
};
