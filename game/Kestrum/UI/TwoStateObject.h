#pragma once
// Shows one of two objects. Its authored state is applied when the template is built (when
// updateOnValidate is set).
#include <cstdint>

#include "engine/core/Core.h"

class TwoStateObject : public engine::Behaviour {
public:
    enum class StateEnum : int32_t { State1 = 0, State2 = 1 };

    engine::Ref<engine::GameObject> obj1;
    engine::Ref<engine::GameObject> obj2;
    StateEnum state = StateEnum::State1;
    bool updateOnValidate = true;

    void setState1();
    void setState2();
    // Whether obj1 is active.
    bool isState1() const;

    // The template defaults: obj1 and obj2 are the first two children when there are two.
    void reset();
    // Applies `state` when updateOnValidate is set (the templates call it after setting fields).
    void onValidate();
    const char* typeName() const override { return "TwoStateObject"; }
};
