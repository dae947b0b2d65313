#pragma once
#include "engine/core/Core.h"

// A weapon that hurts for as long as it touches (on an object tagged as a hero weapon).
class DamagePerSecond : public engine::Behaviour {
public:
    float damage() const { return damage_; }
    void setDamage(float d) { damage_ = d; }
    const char* typeName() const override { return "DamagePerSecond"; }

private:
    float damage_ = 0;
};
