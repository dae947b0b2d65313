#pragma once
// The skeleton runtime of the UI: a Skeleton drawn on a canvas, fitted to its RectTransform (feet
// at the bottom centre, as tall as the rectangle), unless an image beside it is its picture.
// Drawing is done by the SkeletonCanvasView added with it (SkeletonCanvasView.h).
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonCanvasView.h"

namespace engine {

class SkeletonGraphic : public Skeleton {
public:
    const char* typeName() const override { return "SkeletonGraphic"; }

protected:
    void onAttached() override;
};

}  // namespace engine
