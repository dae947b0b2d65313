#pragma once
// 2D colliders. A collider takes its object's world position, rotation and scale through every
// parent: `offset` is in the object's local space, a circle's radius grows with the larger of the two
// world scales, a box's sides with each axis's own scale. The collider is in the world while it is
// enabled and its object active; its layer and tag are its object's.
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

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() : Collider2D(Shape::Circle) {}
    float radius() const { return radius_; }
    void setRadius(float radius);
    const char* typeName() const override { return "CircleCollider2D"; }
};

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() : Collider2D(Shape::Box) {}
    Vector2 size() const { return size_; }
    void setSize(Vector2 size);
    const char* typeName() const override { return "BoxCollider2D"; }
};

}  // namespace engine
