#pragma once
// The skeleton runtime of world objects: a Skeleton drawn in the world by a SkeletonRenderer on the
// same object (added with it), so that sorting layer and order are set on that renderer.
#include "engine/skeleton/Skeleton.h"

namespace engine {

class SkeletonAnimation : public Skeleton {
public:
    const char* typeName() const override { return "SkeletonAnimation"; }

protected:
    void onAttached() override;
};

}  // namespace engine
