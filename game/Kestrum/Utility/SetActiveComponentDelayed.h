#pragma once
// Enables a component `delay` seconds (scaled) after each enabling of this one; with
// inactiveOnDisable set, disabling this one disables that component at once.
#include "engine/core/Core.h"

class SetActiveComponentDelayed : public engine::Behaviour {
public:
    engine::Ref<engine::Behaviour> componentToBeActive;
    float delay = 0;
    bool inactiveOnDisable = false;
    const char* typeName() const override { return "SetActiveComponentDelayed"; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine enableAfterDelay();
};
