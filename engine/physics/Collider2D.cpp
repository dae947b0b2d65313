#include "engine/physics/Collider2D.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
    // A normal destroy took the collider out in onDisable, keeping its place for a return that now
    // cannot come; otherwise this is the silent teardown at shutdown.
    if (slot_ >= 0 || parkedSlot_ >= 0)
        if (auto* world = detail::PhysicsWorld::existing()) world->removeCollider(this, false);
}

void Collider2D::onEnable() { detail::PhysicsWorld::get().addCollider(this); }

void Collider2D::onDisable() {
    if (auto* world = detail::PhysicsWorld::existing()) world->removeCollider(this, true, true);
}

void Collider2D::setOffset(Vector2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        Log::warning(std::string(typeName()) + " on '" + gameObject()->name() + "': offset is not finite; kept");
        return;
    }
    offset_ = offset;
    shapeChanged();
}

void Collider2D::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (slot_ < 0) return;
    // A collider that changes kind leaves its contacts and comes back as the new kind.
    auto& world = detail::PhysicsWorld::get();
    world.removeCollider(this, true);
    if (slot_ < 0 && isActiveAndEnabled()) world.addCollider(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (slot_ >= 0)
        if (auto* world = detail::PhysicsWorld::existing())
            if (Rigidbody2D* body = world->attachedBody(this)) return body;
    return getComponentInParent<Rigidbody2D>();
}

float Collider2D::checkedLength(float value, float previous, const char* what) const {
    const std::string where = std::string(typeName()) + " on '" + gameObject()->name() + "': ";
    if (!std::isfinite(value)) {
        Log::warning(where + what + " is not finite; kept " + std::to_string(previous));
        return previous;
    }
    if (value < 0) {
        Log::warning(where + what + " " + std::to_string(value) + " is negative; using 0");
        return 0;
    }
    return value;
}

}  // namespace engine
