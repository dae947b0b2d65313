#pragma once
// The rolling log (the skill: RollingLog.h).
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"

class RollingLogProjectile : public SkillProjectile {
public:
    engine::Ref<engine::BoxCollider2D> boxCollider;

    // Always up the field, never turned.
    void setMovementDirection(engine::Vector3 direction) override;
    void onHitEnemy(Enemy* enemy) override;
    // The log has no penetration count and no blocking enemy: it rolls through them all.
    void consumePenetration(Enemy* /*enemy*/) override {}

    const char* typeName() const override { return "RollingLogProjectile"; }
};
