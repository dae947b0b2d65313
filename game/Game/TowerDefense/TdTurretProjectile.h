#pragma once
// A turret's homing shot: it turns to its monster every frame and hits it when near, unless the
// game is paused; a monster that is gone leaves it to fly its lifetime out.
#include "engine/core/Core.h"
#include "engine/core/Routine.h"

class TdMonster;

class TdTurretProjectile : public engine::Behaviour {
public:
    static constexpr float SPEED = 7.f;
    static constexpr float LIFETIME = 2.f;
    float hitOffsetSqr = 0.09f;

    void setTarget(TdMonster* monster, float damage);
    engine::Routine attack(TdMonster* monster, float damage);

    const char* typeName() const override { return "TdTurretProjectile"; }

private:
    static engine::Routine fly(engine::Ref<TdTurretProjectile> self, engine::Ref<TdMonster> monster, float damage);
};
