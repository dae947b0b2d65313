#pragma once
// Sizes a UI image so that it covers the whole screen in design units, keeping its sprite's aspect
// (the excess is cut by the screen's edges). It fits once, a frame after it is first enabled (or at
// once without `fitDelayed`).
#include "engine/core/Core.h"
#include "engine/ui/Image.h"

class ImageSizeFitter : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;  // the own image when none is set
    bool fitDelayed = true;
    bool fitOnce = true;  // the fit happens once per component in any case
    bool isFitted = false;

    void fit();

    const char* typeName() const override { return "ImageSizeFitter"; }

protected:
    void awake() override;
    void onEnable() override;

private:
    engine::Routine fitRoutine();
};
