#pragma once
// The magic missile's fire ball, lobbed at a point near the closest monster.
#include "engine/core/Core.h"
#include <functional>


class MagicFireProjectile : public engine::Behaviour {
public:
    static constexpr float NEAR_SQUARED = 1.8f;
    static constexpr float NEAR_SECONDS = 0.4f;
    static constexpr float FAR_SECONDS = 0.6f;
    engine::Ref<engine::Transform> child;

    // Flies to pos (a point, not the monster), hopping its visible ball, then calls onDone.
    void doAttackAtPosition(engine::Vector3 pos, std::function<void()> onDone);
    static float flightSeconds(engine::Vector3 from, engine::Vector3 to);
    const char* typeName() const override { return "MagicFireProjectile"; }
};
