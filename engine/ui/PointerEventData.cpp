/*
 * Chooses the camera that belongs to a raycast hit: the canvas's own for UI, the main camera for a
 * world object, and none when nothing was hit.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

Camera* PointerEventData::pressEventCamera() const {
    if (Canvas* c = pointerPressRaycast.canvas.get()) return c->worldCamera();
    return pointerPressRaycast.gameObject ? Camera::main() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
    if (Canvas* c = pointerCurrentRaycast.canvas.get()) return c->worldCamera();
    return pointerCurrentRaycast.gameObject ? Camera::main() : nullptr;
}

}  // namespace engine
