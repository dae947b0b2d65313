#pragma once
#include "Game/Day/SkillDirector/PullingCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"

// The tornado's pulling circle, on a child of the tornado, widened by the director's radius buff.
class TornadoPullingCollider : public PullingCollider {
public:
    static constexpr float BASE_RADIUS = 0.65f;

    engine::Ref<engine::CircleCollider2D> Collider;

    const char* typeName() const override { return "TornadoPullingCollider"; }

protected:
    void start() override;
};
