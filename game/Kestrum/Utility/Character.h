#pragma once
// An empty marker component.
#include "engine/core/Core.h"

class Character : public engine::Behaviour {
public:
    const char* typeName() const override { return "Character"; }
};
