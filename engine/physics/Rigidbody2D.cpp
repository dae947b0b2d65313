/*
 * Passes a component's type, velocity, position and rotation lock on to the Box2D body that the
 * physics world holds for it. Attaching adds the body to the world and destruction removes it; in
 * between, the body is looked up afresh and no pointer to it is kept here. Type and rotation lock
 * are also stored in the component, so setting them before a body exists is remembered, while a
 * velocity set then is dropped.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
b2Body* bodyOf(const Rigidbody2D* rb) {
    auto* world = detail::PhysicsWorld::existing();
    return world ? world->bodyOf(rb) : nullptr;
}
bool finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // slot_ starts at -1, so a component that was never given a slot has nothing to remove.
    if (slot_ >= 0)
        if (auto* world = detail::PhysicsWorld::existing()) world->removeBody(this);
}

void Rigidbody2D::onAttached() { detail::PhysicsWorld::get().addBody(this); }

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    type_ = type;
    if (b2Body* b = bodyOf(this)) {
        switch (type) {
            case RigidbodyType2D::Dynamic: b->SetType(b2_dynamicBody); break;
            case RigidbodyType2D::Kinematic: b->SetType(b2_kinematicBody); break;
            case RigidbodyType2D::Static: b->SetType(b2_staticBody); break;
        }
        // Runs after SetType, so the world finds the body already in its new type.
        detail::PhysicsWorld::get().bodyTypeChanged(this);
    }
}

Vector2 Rigidbody2D::velocity() const {
    const b2Body* b = bodyOf(this);
    if (!b) return {};
    const b2Vec2 v = b->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vector2 velocity) {
    if (!finite(velocity)) {
        Log::warning("Rigidbody2D on '" + gameObject()->name() + "': velocity is not finite; kept");
        return;
    }
    if (b2Body* b = bodyOf(this)) b->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

Vector2 Rigidbody2D::position() const {
    if (const b2Body* b = bodyOf(this)) return {b->GetPosition().x, b->GetPosition().y};
    return transform()->position();
}

void Rigidbody2D::setPosition(Vector2 position) {
    if (!finite(position)) {
        Log::warning("Rigidbody2D on '" + gameObject()->name() + "': position is not finite; kept");
        return;
    }
    detail::PhysicsWorld::get().teleport(this, position);
}

void Rigidbody2D::setFreezeRotation(bool frozen) {
    freezeRotation_ = frozen;
    if (b2Body* b = bodyOf(this)) b->SetFixedRotation(frozen);
}

}  // namespace engine
