#pragma once
// A two-state switch: shows its positive object and hides the negative one, or the reverse.
#include "engine/core/Core.h"

class ItemNode : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> itemPositive;
    engine::Ref<engine::GameObject> itemNegative;

    void setPositive(bool isPositive);
    // Whether the positive object is active.
    bool isPositive() const;
    void toggle() { setPositive(!isPositive()); }
    void setInactive();

    // The template default: positive is this object, negative its next sibling when there is one.
    void reset();
    const char* typeName() const override { return "ItemNode"; }
};
