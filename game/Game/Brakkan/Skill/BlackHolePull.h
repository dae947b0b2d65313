#pragma once
// The black hole's pull: draws the monsters near its centre for a while.
#include "Game/Brakkan/HeroWeapons.h"

class BlackHolePull : public engine::Behaviour {
public:
    engine::Ref<PullTrigger> pullTrigger;
    float pullDuration = 0;
    void activateAtPosition(engine::Vector3 pos, float duration);
    void inactivate();
    const char* typeName() const override { return "BlackHolePull"; }

protected:
    void awake() override;
};
