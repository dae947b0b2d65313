#pragma once
#include <functional>

#include "engine/core/Core.h"

class Monster;

// A weapon that hits once per entry: the monster takes `damage`, and the callback (when set) hears
// of the monster.
class DamageTrigger : public engine::Behaviour {
public:
    std::function<void(Monster*)> onCollideEnemyCallback;
    float damage() const { return damage_; }
    void setDamage(float d) { damage_ = d; }
    const char* typeName() const override { return "DamageTrigger"; }

private:
    float damage_ = 0;
};
