#pragma once
// The day run's quit button: asks before the run ends as a loss.
#include "engine/core/Core.h"

class ButtonQuitGameplay : public engine::Behaviour {
public:
    void onClick();
    const char* typeName() const override { return "ButtonQuitGameplay"; }
};
