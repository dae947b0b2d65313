/*
 * Plugs axes into the base class's burst mode: one pooled axe per spawn call, and a single sound
 * at the end of the burst instead of one per axe.
 */
#pragma once
// The throwing axes: a burst of axes thrown in random directions.
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"

class ThrowingAxeDirector : public HeroSkillDirector {
public:
    // The target distance of an axe, whatever range the record holds.
    static constexpr float THROW_DISTANCE = 6.f;
    engine::Ref<ObjectPoolerInactive> fxProjectilePooler;
    engine::Ref<engine::AudioSource> sound;
    const char* typeName() const override { return "ThrowingAxeDirector"; }

protected:
    bool firesInBursts() const override { return true; }
    void spawnBurstOne() override;
    void onBurstEnd() override { playSound(sound); }
};
