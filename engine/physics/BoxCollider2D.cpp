/*
 * Stores both checked sides before calling shapeChanged(), once for the pair.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::setSize(Vector2 size) {
    size_ = {checkedLength(size.x, size_.x, "width"), checkedLength(size.y, size_.y, "height")};
    shapeChanged();
}

}  // namespace engine
