#pragma once
#include "engine/core/Core.h"
#include "engine/core/Routine.h"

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
