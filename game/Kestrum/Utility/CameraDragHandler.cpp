/*
 * Turns each pixel movement reported by the drag receiver into an opposite move of its own object,
 * scaled by unitsPerPixel and then clamped when a limiter was found. The start step connects the
 * two, so without a receiver it sets up no dragging.
 */
#include "Kestrum/Utility/CameraDragHandler.h"

#include "engine/render/Camera.h"

void CameraDragHandler::start() {
    areaLimiter = getComponent<CameraAreaLimiter>();
    if (!areaLimiter)
        engine::Log::error("CameraDragHandler on '" + gameObject()->name() + "' needs a CameraAreaLimiter on its object; it drags without limits");
    if (!dragReceiver) {
        engine::Log::error("CameraDragHandler on '" + gameObject()->name() + "' has no drag receiver");
        return;
    }
    engine::Ref<CameraDragHandler> self(this);
    dragReceiver->setListener([self](engine::Vector3 delta) {
        if (self) self->onDrag(delta);
    });
    // Fitted once, from the limits held at start; setTileSize fits the collider again for another
    // area.
    if (areaLimiter) dragReceiver->fitColliderToArea(areaLimiter->limitX(), areaLimiter->limitY());
}

void CameraDragHandler::setTileSize(float x, float y) {
    if (dragReceiver) dragReceiver->fitColliderToArea(x, y);
}

float CameraDragHandler::unitsPerPixel() const {
    if (!followsFinger) return multiplier;
    const auto* camera = getComponent<engine::Camera>();
    const float ppu = camera ? camera->pixelsPerUnit() : 0.f;
    return ppu > 0.f ? 1.f / ppu : multiplier;
}

void CameraDragHandler::onDrag(engine::Vector3 delta) {
    const engine::Vector3 p = transform()->position();
    const float k = unitsPerPixel();
    // With k = 0.01, a drag of (50, 0) from x = 2 gives x = 1.5 before clamping.
    engine::Vector2 moved{p.x - delta.x * k, p.y - delta.y * k};
    if (areaLimiter) moved = areaLimiter->clampPoint(moved);
    transform()->setPosition({moved.x, moved.y, p.z});
}
