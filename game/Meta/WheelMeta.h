#pragma once
// The home screen's lucky wheel button: opens the wheel window and reports the click.
#include "engine/core/Core.h"

class WheelMeta : public engine::Behaviour {
public:
    void onClick();
    const char* typeName() const override { return "WheelMeta"; }
};
