#pragma once
// One star of a rating row: filled when active, empty when not (or both, with keepNegativeOnActive,
// when the filled star lies over the empty one).
#include "engine/core/Core.h"

class RatingStar : public engine::Behaviour {
public:
    bool keepNegativeOnActive = false;
    engine::Ref<engine::GameObject> negative;
    engine::Ref<engine::GameObject> positive;

    void setActive(bool isActive);
    const char* typeName() const override { return "RatingStar"; }
};
