#pragma once
// A weapon that pulls what it enters; the callback hears of the monster.
#include <functional>

#include "engine/core/Core.h"

class Monster;

class PullTrigger : public engine::Behaviour {
public:
    std::function<void(Monster*)> onCollideEnemyCallback;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    const char* typeName() const override { return "PullTrigger"; }
};
