#pragma once
// The burst of an arcane missile where it hits (the skill: ArcaneMissile.h).
#include "Game/Day/SkillDirector/SkillExplosion.h"

class ArcaneMissileExplosion : public SkillExplosion {
public:
    const char* typeName() const override { return "ArcaneMissileExplosion"; }
};
