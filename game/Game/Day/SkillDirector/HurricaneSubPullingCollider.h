#pragma once
#include "Game/Day/SkillDirector/PullingCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"

// The ring of a whirlwind, of a fixed size.
class HurricaneSubPullingCollider : public PullingCollider {
public:
    static constexpr float BASE_RADIUS = 0.35f;

    engine::Ref<engine::CircleCollider2D> collider;

    const char* typeName() const override { return "HurricaneSubPullingCollider"; }

protected:
    void start() override;
};
