#pragma once
// One of the spinning orbs: a damage trigger carried round the hero.
#include "Game/Brakkan/DamageTrigger.h"
#include "engine/core/Core.h"

class SpinningOrbProjectile : public engine::Behaviour {
public:
    engine::Ref<DamageTrigger> damageTrigger;
    void activateAtPosition(engine::Vector3 localPos, float damage);
    const char* typeName() const override { return "SpinningOrbProjectile"; }
};
