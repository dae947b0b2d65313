#pragma once
// The collider components through which the hero's skills reach monsters, and the effect a freeze
// shows on a monster.
#include <functional>

#include "engine/core/Core.h"
#include "engine/core/Routine.h"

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

// A weapon that hurts for as long as it touches (on an object tagged as a hero weapon).
class DamagePerSecond : public engine::Behaviour {
public:
    float damage() const { return damage_; }
    void setDamage(float d) { damage_ = d; }
    const char* typeName() const override { return "DamagePerSecond"; }

private:
    float damage_ = 0;
};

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

class PullTrigger : public engine::Behaviour {
public:
    std::function<void(Monster*)> onCollideEnemyCallback;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;
    const char* typeName() const override { return "PullTrigger"; }
};

// Switches its object off `seconds` of game time after being switched on: the life of a blast, a
// pulse or an impact.
class SwitchOffAfter : public engine::Behaviour {
public:
    float seconds = 0.3f;
    const char* typeName() const override { return "SwitchOffAfter"; }

protected:
    void onEnable() override;

private:
    engine::Routine switchOff(float after);
};

class FreezeImpact : public engine::Behaviour {
public:
    void activateAtPosition(engine::Vector3 pos);
    void inactivate() { gameObject()->setActive(false); }
    const char* typeName() const override { return "FreezeImpact"; }
};
