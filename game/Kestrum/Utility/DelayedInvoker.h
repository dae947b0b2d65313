#pragma once
// Runs its authored actions `delay` seconds (scaled) after each enabling.
#include "engine/core/Core.h"

class DelayedInvoker : public engine::Behaviour {
public:
    float delay = 0;
    engine::Signal<> callback;
    const char* typeName() const override { return "DelayedInvoker"; }

protected:
    void onEnable() override;

private:
    engine::Routine invokeAfterDelay();
};
