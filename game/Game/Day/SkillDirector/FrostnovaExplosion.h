#pragma once
// The burst of a frost circle (the skill: Frostnova.h).
#include "Game/Day/SkillDirector/SkillExplosion.h"

class FrostnovaExplosion : public SkillExplosion {
public:
    const char* typeName() const override { return "FrostnovaExplosion"; }
};
