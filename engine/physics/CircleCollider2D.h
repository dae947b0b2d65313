#pragma once
// A round collider. Its radius grows with the larger of its object's two world scales.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() : Collider2D(Shape::Circle) {}
    float radius() const { return radius_; }
    void setRadius(float radius);
    const char* typeName() const override { return "CircleCollider2D"; }
};

}  // namespace engine
