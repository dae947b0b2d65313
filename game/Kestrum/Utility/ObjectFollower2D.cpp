/*
 * Moves the object on every update to the target's position plus the offset, limited when a
 * CameraAreaLimiter was found.
 */
#include "Kestrum/Utility/ObjectFollower2D.h"

void ObjectFollower2D::start() {
    areaLimiter = getComponent<CameraAreaLimiter>();
    if (!areaLimiter)
        engine::Log::error("ObjectFollower2D on '" + gameObject()->name() + "' needs a CameraAreaLimiter on its object; it follows without limits");
}

void ObjectFollower2D::update() {
    engine::Transform* t = target.get();
    if (!t) return;
    const engine::Vector3 tp = t->position();
    engine::Vector2 p{tp.x + offset.x, tp.y + offset.y};
    if (areaLimiter) p = areaLimiter->clampPoint(p);
    // Keeps the object's own z: target (3, 4, 7) with offset (0, 1) and own z -10 gives (3, 5,
    // -10) when unclamped.
    transform()->setPosition({p.x, p.y, transform()->position().z});
}
