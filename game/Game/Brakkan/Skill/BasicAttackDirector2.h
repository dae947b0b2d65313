#pragma once
// The sword waves: a fan of waves around the hero at every firing.
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"

class BasicAttackDirector2 : public HeroSkillDirector {
public:
    engine::Ref<ObjectPoolerInactive> projectilePooler;
    engine::Ref<engine::AudioSource> sound;
    const char* typeName() const override { return "BasicAttackDirector2"; }

protected:
    void fire() override;
    bool timerRunsUnowned() const override { return true; }
};
