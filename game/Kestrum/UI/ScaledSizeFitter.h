#pragma once
// Sizes a canvas element to the whole canvas under the scale of UiWidthScaler: on a narrow screen
// the designed width with a taller height, on a wide screen a wider width with the designed height.
// It applies once, when it starts.
#include "engine/core/Core.h"

class ScaledSizeFitter : public engine::Behaviour {
public:
    const char* typeName() const override { return "ScaledSizeFitter"; }

protected:
    void start() override;
};
