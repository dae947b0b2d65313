#pragma once
// A thrown object that hurts up to goThroughCount + 1 monsters and vanishes on the last of them.
#include "Game/Brakkan/HeroWeapons.h"
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Game/Brakkan/Skill/SvvSkillProjectile.h"

class Monster;

class PassingProjectile : public SvvSkillProjectile {
public:
    engine::Ref<DamageTrigger> damageTrigger;
    int32_t goThroughLeft = 0;
    void onHitMonster(Monster* monster);

protected:
    void awake() override;
    void aim(float damage, int32_t goThroughCount);
};
