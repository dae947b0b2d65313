#pragma once
// The burst of a fire sphere where it hits; with an upgrade it sets enemies on fire (the skill:
// FlameSphere.h).
#include "Game/Day/SkillDirector/SkillExplosion.h"

class FlameSphereExplosion : public SkillExplosion {
public:
    void onHitEnemy(Enemy* enemy) override;

    const char* typeName() const override { return "FlameSphereExplosion"; }
};
