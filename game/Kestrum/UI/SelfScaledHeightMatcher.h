#pragma once
// For an element scaled by UiWidthScaler: one frame after it starts, stretches its height so that
// it reaches the canvas edges above and below, keeping its gaps as designed.
#include "engine/core/Core.h"

class SelfScaledHeightMatcher : public engine::Behaviour {
public:
    const char* typeName() const override { return "SelfScaledHeightMatcher"; }

protected:
    void start() override;

private:
    engine::Routine matchHeight();
};
