#pragma once
// Marks the play map of the day scene.
#include "engine/core/Core.h"

class IngameMap : public engine::Behaviour {
public:
    const char* typeName() const override { return "IngameMap"; }
};
