#pragma once
// The base of the hero's skill directors: a director holds its skill's current record, set by the
// hero at run start and after every upgrade, and stops and restarts its attack on pause and resume.
#include "Game/Brakkan/SvvRecords.h"
#include "engine/core/Core.h"

class HeroSkillDirector : public engine::Behaviour {
public:
    const HeroSkill& skill() const { return skill_; }
    virtual void pause() {}
    virtual void resume() {}
    virtual void setData(const HeroSkill& record) { skill_ = record; }
    // A hit's damage with the hero's damage boost: (1 + multiplier) x damage.
    static float getBoostedDamage(float damage);
    const char* typeName() const override { return "HeroSkillDirector"; }

private:
    HeroSkill skill_;
};
