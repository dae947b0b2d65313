#pragma once
// Switches its whole object off `time` seconds (scaled) after each enabling.
#include "engine/core/Core.h"

class AutoInactiveTimer : public engine::Behaviour {
public:
    float time = 0;
    const char* typeName() const override { return "AutoInactiveTimer"; }

protected:
    void onEnable() override;
};
