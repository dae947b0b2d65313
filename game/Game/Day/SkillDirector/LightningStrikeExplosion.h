#pragma once
// The burst at a struck enemy after the burst upgrade (the skill: LightningStrike.h).
#include "Game/Day/SkillDirector/SkillExplosion.h"

class LightningStrikeExplosion : public SkillExplosion {
public:
    const char* typeName() const override { return "LightningStrikeExplosion"; }
};
