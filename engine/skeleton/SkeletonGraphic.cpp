/*
 * Gives a UI skeleton its canvas view on attachment, keeping one that is already there.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonCanvasView.h"

namespace engine {

void SkeletonGraphic::onAttached() {
    Skeleton::onAttached();
    gameObject()->getOrAddComponent<SkeletonCanvasView>();
}

}  // namespace engine
