#pragma once
// The burst of a lightning bolt (the skill: LightningChain.h).
#include "Game/Day/SkillDirector/SkillExplosion.h"

class LightningChainExplosion : public SkillExplosion {
public:
    const char* typeName() const override { return "LightningChainExplosion"; }
};
