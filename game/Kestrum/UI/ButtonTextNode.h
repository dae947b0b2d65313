#pragma once
// Two text buttons of which one shows at a time (say, "Claim" and a greyed "Claimed").
#include <string>

#include "Kestrum/UI/ButtonText.h"
#include "engine/core/Core.h"

class ButtonTextNode : public engine::Behaviour {
public:
    engine::Ref<ButtonText> buttonPositive;
    engine::Ref<ButtonText> buttonNegative;

    void setPositive(bool isPositive);
    // The same text on both labels.
    void setText(const std::string& text);
    void setInactive();
    const char* typeName() const override { return "ButtonTextNode"; }
};
