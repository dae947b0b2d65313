#include "Kestrum/Utility/CameraDragHandler.h"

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
    if (areaLimiter) dragReceiver->fitColliderToArea(areaLimiter->limitX(), areaLimiter->limitY());
}

void CameraDragHandler::setTileSize(float x, float y) {
    if (dragReceiver) dragReceiver->fitColliderToArea(x, y);
}

void CameraDragHandler::onDrag(engine::Vector3 delta) {
    const engine::Vector3 p = transform()->position();
    engine::Vector2 moved{p.x - delta.x * multiplier, p.y - delta.y * multiplier};
    if (areaLimiter) moved = areaLimiter->clampPoint(moved);
    transform()->setPosition({moved.x, moved.y, p.z});
}
