#pragma once
// A whirlwind: swaying from side to side on its way out from the hero.
#include "Game/Brakkan/HeroWeapons.h"
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Game/Brakkan/Skill/SvvSkillProjectile.h"

class Whirlwind : public SvvSkillProjectile {
public:
    engine::Ref<engine::Transform> jumpLayer;
    engine::Ref<DamageTrigger> damageTrigger;
    engine::Vector2 swayDirection{};

    void flyToPosition(engine::Vector3 pos, float damage, float flightTime);
    void inactivate() override;
    const char* typeName() const override { return "Whirlwind"; }

private:
    void sway(float sign);
};
