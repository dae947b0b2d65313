#pragma once
// The whirlwinds: a burst of them sent out to the skill's range.
#include "Game/Brakkan/Skill/HeroSkillDirector.h"
#include "Kestrum/Utility/ObjectPooler.h"
#include "Kestrum/Utility/ObjectPoolerInactive.h"

class WhirlwindDirector : public HeroSkillDirector {
public:
    static constexpr float FLIGHT_SPEED = 1.4f;
    engine::Ref<ObjectPoolerInactive> fxProjectilePooler;
    const char* typeName() const override { return "WhirlwindDirector"; }

protected:
    bool firesInBursts() const override { return true; }
    void spawnBurstOne() override;
};
