#pragma once
// Marker components of the intro's portal objects: where monsters come in, and where the hero
// arrives.
#include "engine/core/Core.h"

class MonsterPortal : public engine::Behaviour {
public:
    const char* typeName() const override { return "MonsterPortal"; }
};
class HeroPortal : public engine::Behaviour {
public:
    const char* typeName() const override { return "HeroPortal"; }
};
