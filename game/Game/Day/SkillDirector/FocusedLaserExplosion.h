#pragma once
// The burst of a focused beam (the skill: FocusedLaser.h).
#include "Game/Day/SkillDirector/SkillExplosion.h"

class FocusedLaserExplosion : public SkillExplosion {
public:
    const char* typeName() const override { return "FocusedLaserExplosion"; }
};
