#pragma once
// Draws the Skeleton on its object in the world, as the stand-in figure (SkeletonFigure.h), with
// the sorting layer and order of any world renderer; nothing where the object has its own picture
// (skeleton_detail::pictured). SkeletonAnimation and ArmatureAnimation add one to their object.
#include "engine/render/Renderer.h"

namespace engine {

class SkeletonRenderer : public Renderer {
public:
    void draw(Painter& painter, const Camera& camera) const override;
    const char* typeName() const override { return "SkeletonRenderer"; }
};

}  // namespace engine
