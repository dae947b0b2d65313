/*
 * Declares the pooled tornado, which joins a damage collider that is pulsed by tick() with a
 * pulling circle that acts through callbacks, and holds the counters of one flight.
 */
#pragma once
// A tornado, main or sub-tornado, with its pulling circle (the skill: Tornado.h).
#include <cstdint>

#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "Game/Day/SkillDirector/TornadoPullingCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"

class TornadoProjectile : public SkillProjectile {
public:
    static constexpr int32_t BASE_DAMAGE_TIMES_MAJOR_TORNADO = 12;
    static constexpr float MAJOR_SCALE = 1.5f;
    // Compared with a squared distance: 0.05 means within about 0.22 units.
    static constexpr float ARRIVED_SQR = 0.05f;

    engine::Ref<engine::ParticleSystem> vfx;  // may be absent
    engine::Ref<engine::CircleCollider2D> circleCollider;
    engine::Ref<TornadoPullingCollider> pullingCollider;
    // Set by the director at launch and cleared when the ticks are spent.
    bool isSubProjectile = false;

    // Overriding one overload hides the base class's others, so the using line brings them back.
    void attack(engine::Vector3 direction) override;
    using SkillProjectile::attack;
    void onGameplayFrame() override;
    void returnToPool() override;

    float ticksLeft() const { return ticksLeft_; }
    int32_t majorTicksLeft() const { return majorTicksLeft_; }
    engine::Vector3 wanderTarget() const { return wanderTarget_; }

    const char* typeName() const override { return "TornadoProjectile"; }

protected:
    void start() override;

private:
    bool tick(float interval);
    void pull(Enemy* enemy);
    static void release(Enemy* enemy);

    float ticksLeft_ = 0;
    int32_t majorTicksLeft_ = 0;
    float lastTickTime_ = -1e30f;  // a fresh tornado ticks on its first step
    float vfxTime_ = 0;
    // Zero while no target is chosen.
    engine::Vector3 wanderTarget_{};
};
