#pragma once
// Draws the Skeleton on its object into the canvas: a Graphic like an Image, so canvas order,
// groups and masks apply. SkeletonGraphic adds it.
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonCanvasView : public Graphic {
public:
    void draw(Painter& painter, const UiDrawContext& ctx) const override;
    const char* typeName() const override { return "SkeletonCanvasView"; }
};

}  // namespace engine
