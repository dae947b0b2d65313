#pragma once
#include "engine/core/Core.h"
#include "engine/skeleton/SkeletonAnimation.h"

// The day model of a hero, under the hero's model point.
class HeroModelDay : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    const char* typeName() const override { return "HeroModelDay"; }
};
