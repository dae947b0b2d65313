#pragma once
// A pulling ring on a child of a skill's projectile: it reports the live enemies that stay in it and
// those that leave it, and the projectile pulls and releases them. Each skill sizes its own ring.
#include <functional>

#include "engine/core/Core.h"
#include "engine/physics/Contact2D.h"

class Enemy;

class PullingCollider : public engine::Behaviour {
public:
    std::function<void(Enemy*)> onEnemyStayCallback;
    std::function<void(Enemy*)> onEnemyExitCallback;

protected:
    void onTriggerStay2D(const engine::Contact2D& contact) override;
    void onTriggerExit2D(const engine::Contact2D& contact) override;
};
