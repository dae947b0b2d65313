#pragma once
// Sizes a UI image so that it covers its parent rectangle, keeping its sprite's aspect: an image
// relatively wider than the parent takes the parent's height, one relatively taller its width. It
// fits once, two frames after it is first enabled (or at once without `fitDelayed`).
#include "engine/core/Core.h"
#include "engine/ui/Image.h"

class ImageSizeFitterLocal : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;  // the own image when none is set
    bool fitDelayed = true;
    bool fitOnce = true;  // the fit happens once per component in any case
    bool isFitted = false;

    void fit();

    const char* typeName() const override { return "ImageSizeFitterLocal"; }

protected:
    void awake() override;
    void onEnable() override;

private:
    engine::Routine fitRoutine();
};
