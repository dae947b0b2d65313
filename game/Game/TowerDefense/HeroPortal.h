#pragma once
// Marks the intro's portal object where the hero arrives.
#include "engine/core/Core.h"

class HeroPortal : public engine::Behaviour {
public:
    const char* typeName() const override { return "HeroPortal"; }
};
