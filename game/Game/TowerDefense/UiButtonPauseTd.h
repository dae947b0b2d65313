#pragma once
// The tower-defence HUD's pause button: pauses the run and opens the pause window.
#include "engine/core/Core.h"

class UiButtonPauseTd : public engine::Behaviour {
public:
    void onClick();
    const char* typeName() const override { return "UiButtonPauseTd"; }
};
