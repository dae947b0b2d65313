#pragma once
// Turns its object so that its +x axis points along its last movement, every frame while active.
#include "engine/core/Core.h"

class ForwardDirectionTracker2D : public engine::Behaviour {
public:
    // Degrees in (-180, 180] counter-clockwise from +x to `direction`; 0 for a zero vector.
    static float angleOf(engine::Vector2 direction);
    const char* typeName() const override { return "ForwardDirectionTracker2D"; }

protected:
    void onEnable() override;

private:
    engine::Routine track();
    // Kept across enablings; starts at the origin.
    engine::Vector2 lastPosition{};
};
