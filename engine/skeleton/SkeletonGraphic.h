#pragma once
// The skeleton runtime of the UI: a Skeleton drawn on a canvas, fitted to its RectTransform (feet
// at the bottom centre, as tall as the rectangle), unless an image beside it is its picture. Drawing is done by the SkeletonCanvasView added
// with it, a Graphic like an Image, so canvas order, groups and masks apply.
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Skeleton {
public:
    const char* typeName() const override { return "SkeletonGraphic"; }

protected:
    void onAttached() override;
};

class SkeletonCanvasView : public Graphic {
public:
    void draw(Painter& painter, const UiDrawContext& ctx) const override;
    const char* typeName() const override { return "SkeletonCanvasView"; }
};

}  // namespace engine
