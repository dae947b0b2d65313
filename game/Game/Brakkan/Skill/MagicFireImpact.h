#pragma once
// Where a fire ball lands: a short damaging burst.
#include "Game/Brakkan/HeroWeapons.h"

class MagicFireImpact : public engine::Behaviour {
public:
    engine::Ref<DamageTrigger> damageTrigger;
    void activateAtPosition(engine::Vector3 pos, float damage);
    const char* typeName() const override { return "MagicFireImpact"; }
};
