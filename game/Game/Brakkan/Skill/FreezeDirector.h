/*
 * Declares a director that uses the base loop for timing and adds a trigger whose contacts freeze
 * monsters.
 */
#pragma once
// The freeze pulse: freezes the monsters around the hero for the skill's duration.
#include "Game/Brakkan/HeroWeapons.h"
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"

namespace engine {
class ParticleSystem;
}
class Monster;

class FreezeDirector : public HeroSkillDirector {
public:
    // Seconds between the start of the effect and the trigger going on.
    static constexpr float TRIGGER_DELAY = 0.1f;
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::ParticleSystem> fx;
    engine::Ref<FreezeTrigger> freezeTrigger;
    // Supplies one impact object per monster frozen.
    engine::Ref<ObjectPoolerInactive> fxImpactPooler;
    engine::Ref<engine::AudioSource> sound;

    void setData(const HeroSkill& record) override;
    void freezeMonster(Monster* monster);
    const char* typeName() const override { return "FreezeDirector"; }

protected:
    // Hooks the trigger's contacts up before the loop can run.
    void start() override;
    void fire() override;
};
