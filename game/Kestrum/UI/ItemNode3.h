#pragma once
// A three-state switch: shows exactly the object of its state.
#include <cstdint>

#include "engine/core/Core.h"

enum class ItemNode3State : int32_t { State1 = 0, State2 = 1, State3 = 2 };

class ItemNode3 : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> item1;
    engine::Ref<engine::GameObject> item2;
    engine::Ref<engine::GameObject> item3;

    // A value outside the three states hides all three.
    void setState(ItemNode3State state);
    void setInactive();

    // The template default: item1 is this object, item2 and item3 the next two siblings that exist.
    void reset();
    const char* typeName() const override { return "ItemNode3"; }
};
