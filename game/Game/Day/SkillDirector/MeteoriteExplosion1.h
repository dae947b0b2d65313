#pragma once
// The meteor's main burst where it fell, stunning what it hits (the skill: Meteorite.h).
#include "Game/Day/SkillDirector/SkillExplosion.h"

class MeteoriteExplosion1 : public SkillExplosion {
public:
    void onHitEnemy(Enemy* enemy) override;
    const char* typeName() const override { return "MeteoriteExplosion1"; }
};
