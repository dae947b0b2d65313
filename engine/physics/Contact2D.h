#pragma once
// What onTriggerEnter2D/Stay2D/Exit2D and onCollisionEnter2D/Stay2D/Exit2D receive: the receiver's own
// collider that was touched and the collider on the other side. The pointers hold for the call
// only; keep a Ref to anything needed later.
#include <string>

#include "engine/physics/Collider2D.h"

namespace engine {

struct Contact2D {
    Collider2D* own = nullptr;
    Collider2D* other = nullptr;

    GameObject* otherObject() const { return other->gameObject(); }
    bool compareTag(const std::string& tag) const { return other->compareTag(tag); }
    Rigidbody2D* otherRigidbody() const { return other->attachedRigidbody(); }
    // On the other collider's object, or on it and then its parents.
    template <class T> T* getComponent() const { return other->getComponent<T>(); }
    template <class T> T* getComponentInParent() const { return other->getComponentInParent<T>(); }
};

}  // namespace engine
