#pragma once
#include "Game/Day/Enemy.h"
#include "engine/core/Core.h"
#include "engine/physics/Contact2D.h"

// The enemy's attack-range zone: a box on a child object that tells its enemy when it touches the
// wall, kept apart from the body so that skills only ever hit the body.
class EnemyAttackRange : public engine::Behaviour {
public:
    engine::Ref<Enemy> enemy;
    const char* typeName() const override { return "EnemyAttackRange"; }

protected:
    void onTriggerEnter2D(const engine::Contact2D& contact) override {
        if (Enemy* e = enemy.get()) e->onAttackRangeEnter(contact);
    }
    void onTriggerExit2D(const engine::Contact2D& contact) override {
        if (Enemy* e = enemy.get()) e->onAttackRangeExit(contact);
    }
};
