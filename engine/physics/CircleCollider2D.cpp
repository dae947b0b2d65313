/*
 * A rejected radius keeps the old value, yet the shape version still goes up.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    radius_ = checkedLength(radius, radius_, "radius");
    shapeChanged();
}

}  // namespace engine
