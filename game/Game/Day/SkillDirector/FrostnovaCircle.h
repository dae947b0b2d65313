#pragma once
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"

// Growing to the director's circle size over SCALE_UP_DURATION of the day clock.
class FrostnovaCircle : public SkillProjectile {
public:
    engine::Ref<engine::CircleCollider2D> frostnovaCollider;
    float scaleUpTime() const { return scaleUpTime_; }

protected:
    void grow();
    void freeze(Enemy* enemy) const;
    float scaleUpTime_ = 0;
};
