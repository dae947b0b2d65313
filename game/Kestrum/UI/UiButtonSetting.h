#pragma once
// A settings button of a scene's interface: opens the settings window. Bound to the button's click
// in the template.
#include "engine/core/Core.h"

class UiButtonSetting : public engine::Behaviour {
public:
    void onClick();
    const char* typeName() const override { return "UiButtonSetting"; }
};
