#pragma once
// Gives a canvas element the height that keeps `ratio` (width / height) at the screen's width in
// design units, under the scale of UiWidthScaler. It applies once, when it is created.
#include "engine/core/Core.h"

class MatchedWidthHeightSetter : public engine::Behaviour {
public:
    float ratio = 1;

    const char* typeName() const override { return "MatchedWidthHeightSetter"; }

protected:
    void awake() override;
};
