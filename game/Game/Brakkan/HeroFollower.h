#pragma once
// Follows a target on the flagged axes (the camera follows the hero on x and y).
#include "engine/core/Core.h"

class HeroFollower : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> objectToFollow;
    bool followX = true, followY = true, followZ = false;
    const char* typeName() const override { return "HeroFollower"; }

protected:
    void start() override;
    void lateUpdate() override;
};
