#pragma once
#include <cstdint>
#include <vector>

#include "Game/Day/Enemy.h"
#include "engine/render/ParticleSystem.h"

// The ranged kind's shot: falls straight down on the day clock and strikes the wall with its
// owner's attack, even when the owner died meanwhile.
class EnemyProjectile : public engine::Behaviour {
public:
    static constexpr float SPEED = 5.f;

    engine::Ref<Enemy> owner;
    // The owner's attack when it fired, for a shot that lands after its owner is gone.
    int32_t ownerAttackDamage = 0;

    void setOwner(Enemy* enemy);
    void moveStep();
    const char* typeName() const override { return "EnemyProjectile"; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter2D(const engine::Contact2D& contact) override;

private:
    engine::Signal<float>::Token frameToken_ = 0;
};
