#pragma once
// Switches a list of components on `delay` seconds after its object starts. The listed components
// start switched off (the template applies onValidate); deactivating the object before the delay
// cancels the switch.
#include <vector>

#include "engine/core/Core.h"

class SetEnableDelay : public engine::Behaviour {
public:
    float delay = 0;
    std::vector<engine::Ref<engine::Behaviour>> listBehaviour;

    // Switches every listed component off (the templates call it after setting the list).
    void onValidate();
    void start() override;
    const char* typeName() const override { return "SetEnableDelay"; }

private:
    engine::Routine enableAfterDelay();
};
