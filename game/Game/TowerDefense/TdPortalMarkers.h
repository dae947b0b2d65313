#pragma once
// Marks the intro's portal object where monsters come in (HeroPortal marks where the hero arrives).
#include "engine/core/Core.h"

class MonsterPortal : public engine::Behaviour {
public:
    const char* typeName() const override { return "MonsterPortal"; }
};
