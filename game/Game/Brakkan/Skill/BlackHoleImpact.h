#pragma once
// The black hole's blast: a short damaging burst where it landed.
#include "Game/Brakkan/HeroWeapons.h"

class BlackHoleImpact : public engine::Behaviour {
public:
    engine::Ref<DamageTrigger> damageTrigger;
    void activateAtPosition(engine::Vector3 pos, float damage);
    const char* typeName() const override { return "BlackHoleImpact"; }
};
