/*
 * Fires in bursts: spawnBurstOne is the step for a single star, and the sound waits for
 * onBurstEnd, so it plays once a burst.
 */
#pragma once
// The shuriken: a burst of stars thrown below the hero.
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"

class ShurikenDirector : public HeroSkillDirector {
public:
    // Largest sideways shift either way: a hero at x 1 aims between -1 and 3.
    static constexpr float SPREAD = 2.f;
    static constexpr float TARGET_OFFSET_Y = -7.f;
    engine::Ref<ObjectPoolerInactive> fxProjectilePooler;
    engine::Ref<engine::AudioSource> sound;
    const char* typeName() const override { return "ShurikenDirector"; }

protected:
    bool firesInBursts() const override { return true; }
    void spawnBurstOne() override;
    void onBurstEnd() override { playSound(sound); }
};
