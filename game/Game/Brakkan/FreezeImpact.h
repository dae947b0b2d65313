#pragma once
// The effect a freeze shows on a monster: placed where it struck, switched off when done.
#include "engine/core/Core.h"

class FreezeImpact : public engine::Behaviour {
public:
    void activateAtPosition(engine::Vector3 pos);
    void inactivate() { gameObject()->setActive(false); }
    const char* typeName() const override { return "FreezeImpact"; }
};
