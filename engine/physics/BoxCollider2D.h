#pragma once
// A box collider. Each side grows with its own axis's world scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() : Collider2D(Shape::Box) {}
    Vector2 size() const { return size_; }
    void setSize(Vector2 size);
    const char* typeName() const override { return "BoxCollider2D"; }
};

}  // namespace engine
