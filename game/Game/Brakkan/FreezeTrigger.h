#pragma once
// A weapon that freezes what it enters for `duration`; the callback hears of the monster.
#include <functional>

#include "engine/core/Core.h"

class Monster;

class FreezeTrigger : public engine::Behaviour {
public:
    std::function<void(Monster*)> onCollideEnemyCallback;
    float duration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    const char* typeName() const override { return "FreezeTrigger"; }

private:
    float duration_ = 0;
};
