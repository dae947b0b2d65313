/*
 * Declares the meteor, whose fall is timed by the day clock and whose effect settings are changed
 * for one flight and restored on return to the pool.
 */
#pragma once
// A falling meteor (the skill: Meteorite.h).
#include <memory>

#include "Game/Day/SkillDirector/SkillDirector.h"
#include "Game/Day/SkillDirector/SkillProjectile.h"
#include "engine/render/ParticleSystem.h"

class MeteoriteProjectile : public SkillProjectile {
public:
    engine::Ref<engine::ParticleSystem> vfx;

    SkillProjectile* setData(SkillDirector* skillDirector, std::shared_ptr<SkillAsset> projectileSkillAsset,
                             std::shared_ptr<SkillAsset> explosionAsset) override;
    using SkillProjectile::attack;
    void attack(Enemy* enemy) override;
    void onGameplayFrame() override;
    void returnToPool() override;
    void spawnExplosion(Enemy* enemy) override;

    float landingTime() const { return landingTime_; }
    float explosionDelay() const { return explosionDelay_; }
    bool exploded() const { return exploded_; }
    Enemy* target() const { return target_.get(); }

    const char* typeName() const override { return "MeteoriteProjectile"; }

private:
    // The main burst, then the centre one when the director has it.
    void explodeAt(engine::Vector3 at);

    float vfxTime_ = 0;
    // Day-clock moment when the fall ends; the burst waits explosionDelay_ beyond it.
    float landingTime_ = 0;
    float explosionDelay_ = 0;
    engine::Ref<Enemy> target_;
    // Set just before the bursts are spawned and cleared by attack(), which limits the timed burst
    // to one per flight.
    bool exploded_ = false;
    float baseStartLifetime_ = 0;
    float baseSpeedModifier_ = 1;
    // Stays true across reuse, so values already altered by the fall factor are never taken for
    // the authored ones.
    bool hasBase_ = false;
};
