#pragma once
// The model of a day enemy: what the enemy asks of its picture. The base does nothing; the
// skeleton model (EnemyModelSpine.h) plays it.
#include "engine/core/Core.h"

class EnemyModel : public engine::Behaviour {
public:
    virtual void playAnimIdle() {}
    virtual void setMovementTimeScale(float /*timeScale*/) {}
    virtual void setHitting(bool /*isHitting*/) {}
    virtual void playAnimAttack() {}
    virtual void setFreeze(bool /*isFreeze*/) {}
    virtual void playAnimMove() {}
    // The enemy has just died and its object leaves the field at once: its picture dies in its place.
    virtual void leaveDyingFigure() {}

    const char* typeName() const override { return "EnemyModel"; }
};
