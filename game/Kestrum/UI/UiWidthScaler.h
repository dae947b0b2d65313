#pragma once
// Scales a canvas element for screens narrower than the 9:16 design so that it fits the width, and
// keeps its designed size on screen where asked. The static scales compare the screen with the
// design (1080 x 1920): WidthScale = W / 1080, HeightScale = H / 1920. It scales once, when it
// starts, and then disables itself.
#include "engine/core/Core.h"

class UiWidthScaler : public engine::Behaviour {
public:
    static constexpr float DESIGN_WIDTH = 1080.f;
    static constexpr float DESIGN_HEIGHT = 1920.f;

    bool keepActualSizeX = true;
    bool keepActualSizeY = true;

    static float WidthScale();
    static float HeightScale();
    // Below 1 on screens narrower than the design, else 1.
    static float WidthScaleAll();
    // The canvas size in design units under the expand rule.
    static float CanvasSizeDeltaX();
    static float CanvasSizeDeltaY();

    void scale();

    const char* typeName() const override { return "UiWidthScaler"; }

protected:
    void start() override;
};
