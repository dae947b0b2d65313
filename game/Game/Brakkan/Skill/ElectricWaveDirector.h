#pragma once
// The electric wave: hurts the monsters around the hero at every firing.
#include "Game/Brakkan/HeroWeapons.h"
#include "Game/Brakkan/Skill/HeroSkillDirector.h"

namespace engine {
class ParticleSystem;
}

class ElectricWaveDirector : public HeroSkillDirector {
public:
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::ParticleSystem> fx;
    engine::Ref<DamageTrigger> damageTrigger;
    engine::Ref<engine::AudioSource> sound;

    void setData(const HeroSkill& record) override;
    const char* typeName() const override { return "ElectricWaveDirector"; }

protected:
    void fire() override;
};
