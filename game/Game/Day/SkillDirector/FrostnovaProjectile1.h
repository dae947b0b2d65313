#pragma once
#include "Game/Day/SkillDirector/FrostnovaCircle.h"

// The burst: on from its launch until the first step after it has grown.
class FrostnovaProjectile1 : public FrostnovaCircle {
public:
    void attack(engine::Vector3 direction) override;
    void onGameplayFrame() override;
    void hitEnemy(Enemy* enemy) override;
    void returnToPool() override;

    const char* typeName() const override { return "FrostnovaProjectile1"; }
};
