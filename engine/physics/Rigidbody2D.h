#pragma once
// A body that moves its object: by velocity (dynamic and kinematic bodies), by a position set (a
// teleport), or by whatever moves its transform (a path walker, a tween): a body always starts a
// step from where its transform stands, so moving the transform moves the body with it.
//
//   Dynamic    moved by velocity, stopped and pushed by solid colliders
//   Kinematic  moved by velocity only; passes through everything (its contacts still report)
//   Static     does not move by itself
//
// Bodies move on the engine's fixed steps (Time::fixedDeltaTime), and write their new position back
// to their transform. There is no gravity: the world is seen from above.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

namespace detail {
class PhysicsWorld;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    explicit Rigidbody2D(RigidbodyType2D type = RigidbodyType2D::Dynamic) : type_(type) {}
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void setBodyType(RigidbodyType2D type);

    // World units per second; a static body's is always zero. Non-finite values are refused.
    Vector2 velocity() const;
    void setVelocity(Vector2 velocity);

    // Where the body stands after its last step (or position set), in world units.
    Vector2 position() const;
    // Teleports body and transform: contacts that still overlap go on without a new enter.
    void setPosition(Vector2 position);

    // A dynamic body pushed off-centre turns unless its rotation is frozen.
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool frozen);

    const char* typeName() const override { return "Rigidbody2D"; }

protected:
    void onAttached() override;

private:
    friend class detail::PhysicsWorld;
    RigidbodyType2D type_;
    bool freezeRotation_ = false;
    int32_t slot_ = -1;
};

}  // namespace engine
