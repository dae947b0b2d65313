#pragma once
// A power-up lying on the ground until the hero takes it: a coin (gold) or a heart (healing).
#include "Records/SvvRecords.h"
#include "engine/core/Core.h"

class PickablePowerup : public engine::Behaviour {
public:
    PowerupType type = PowerupType::Coin;
    const char* typeName() const override { return "PickablePowerup"; }
};
