#pragma once
// A price button of a room-item row: a gold and an energy price label and the button. The row
// that owns it fills the labels and wires the button.
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ButtonItemPrice : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textPriceGold;
    engine::Ref<engine::Text> textPriceEnergy;
    engine::Ref<engine::Button> button;

    // The template defaults: the gold label is the first label below, the button its own.
    void reset();
    const char* typeName() const override { return "ButtonItemPrice"; }
};
