/*
 * Declares the lasting circle, whose attack() loads the pulses and whose frame step grows it,
 * pulses it and sends it back when they run out.
 */
#pragma once
#include <cstdint>

#include "Game/Day/SkillDirector/FrostnovaCircle.h"
#include "Game/Day/SkillDirector/SkillPulse.h"

// The field: pulses its record's `damageTimes` on the engine clock.
class FrostnovaProjectile2 : public FrostnovaCircle {
public:
    void attack(engine::Vector3 direction) override;
    void onGameplayFrame() override;
    void hitEnemy(Enemy* enemy) override;
    void onHitEnemy(Enemy* enemy) override;
    void returnToPool() override;

    int32_t pulsesLeft() const { return pulse_.pulsesLeft; }
    float lastPulseTime() const { return pulse_.lastPulseTime; }
    bool isLaunched() const { return isLaunched_; }

    const char* typeName() const override { return "FrostnovaProjectile2"; }

private:
    SkillPulse pulse_;
    // Set by attack() and cleared by returnToPool(); growth needs it.
    bool isLaunched_ = false;
};
