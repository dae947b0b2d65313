#pragma once
// The magic missile: a fire ball at the closest monster, bursting where it lands.
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"

class MagicMissileDirector : public HeroSkillDirector {
public:
    engine::Ref<ObjectPoolerInactive> fxProjectilePooler;
    engine::Ref<ObjectPoolerInactive> fxImpactPooler;
    engine::Ref<engine::AudioSource> soundEject;
    engine::Ref<engine::AudioSource> soundImpact;
    const char* typeName() const override { return "MagicMissileDirector"; }

protected:
    void fire() override;
};
