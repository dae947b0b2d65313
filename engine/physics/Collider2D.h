#pragma once
// 2D colliders. A collider takes its object's world position, rotation and scale through every
// parent: `offset` is in the object's local space. The collider is in the world while it is
// enabled and its object active; its layer and tag are its object's. The circle and the box
// (CircleCollider2D.h, BoxCollider2D.h) say how their own sizes scale.
//
// A collider moves with the nearest Rigidbody2D on its object or a parent (its attached body); one
// without a body is static, but still follows its transform when moved.
//
// Switching a collider off (disabling it, deactivating or destroying its object) ends each of its
// contacts at once: both sides get their exit inside that call, the switched-off side included, so
// a zone that goes back to its pool lets go of what it held. Switching it on again starts fresh:
// everything it overlaps enters at the next contact step. See Physics2D.h for when contacts happen.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody2D;
namespace detail {
class PhysicsWorld;
}

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 offset);
    // A trigger reports contacts and never blocks; a solid collider blocks dynamic bodies.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);

    // The body this collider moves with, or none.
    Rigidbody2D* attachedRigidbody() const;

    const char* typeName() const override { return "Collider2D"; }

protected:
    enum class Shape : uint8_t { Circle, Box };
    explicit Collider2D(Shape shape) : shape_(shape) {}

    void onEnable() final;
    void onDisable() final;
    // Non-finite values keep the old one, negative ones become 0; both are logged.
    float checkedLength(float value, float previous, const char* what) const;
    void shapeChanged() { ++shapeVersion_; }

    float radius_ = 0.5f;
    Vector2 size_{1, 1};

private:
    friend class detail::PhysicsWorld;
    Shape shape_;
    Vector2 offset_{};
    bool isTrigger_ = false;
    uint32_t shapeVersion_ = 0;
    int32_t slot_ = -1;        // entry in the physics world while the collider is in it
    int32_t parkedSlot_ = -1;  // its entry kept after a switch-off, until the next contact step
};

}  // namespace engine

// The circle and the box have headers of their own; they stay reachable through this one.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
