#pragma once
// A turret's shot: a pooled object that flies at the monster it was given for at most two seconds,
// turning each frame to face it. Close enough, it hurts the monster (unless the night is paused:
// then the shot is spent for nothing), splashes blood and goes back to its pool.
#include "engine/core/Core.h"
#include "engine/core/Routine.h"

class Boss;

class TurretProjectile : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "TurretProjectile";
    static constexpr float SPEED = 7.f;     // world units per second
    static constexpr float LIFETIME = 2.f;  // seconds of engine frame time
    // Where the blood splashes around the monster: across, and up from its feet.
    static constexpr float BLOOD_SPREAD_X = 0.3f;
    static constexpr float BLOOD_LOW_Y = 0.2f;
    static constexpr float BLOOD_HIGH_Y = 0.8f;

    // Squared distance to the monster at which the shot hits (authored).
    float hitOffsetSqr = 0.04f;

    void setTarget(Boss* boss, float damage);

    // Turns `t` so that its up axis points along `direction` (nothing for a zero direction).
    static void pointUpAlong(engine::Transform* t, engine::Vector2 direction);
    static engine::Vector2 upOf(const engine::Transform* t);

    const char* typeName() const override { return TYPE_NAME; }

private:
    static engine::Routine attack(engine::Ref<TurretProjectile> self, engine::Ref<Boss> boss, float damage);
};
