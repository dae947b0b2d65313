#pragma once
// The meteor's stronger centre burst after its upgrade (the skill: Meteorite.h).
#include "Game/Day/SkillDirector/SkillExplosion.h"

class MeteoriteExplosion2 : public SkillExplosion {
public:
    void hitEnemy(Enemy* enemy) override;
    void onHitEnemy(Enemy* enemy) override;
    const char* typeName() const override { return "MeteoriteExplosion2"; }
};
