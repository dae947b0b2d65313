/*
 * Each setter here changes part of a vector in three steps: it reads the whole vector, replaces
 * the named coordinates and writes the whole vector back, so the others keep their values. The
 * position, local position and scale groups differ only in which getter and setter pair they use.
 * A null transform makes any of these calls do nothing.
 */
#include "Kestrum/Utility/TransformX.h"

#include "engine/core/GameObject.h"

void TransformX::setPositionX(engine::Transform* transform, float x) {
    if (!transform) return;
    engine::Vector3 v = transform->position();
    v.x = x;
    transform->setPosition(v);
}

void TransformX::setPositionY(engine::Transform* transform, float y) {
    if (!transform) return;
    engine::Vector3 v = transform->position();
    v.y = y;
    transform->setPosition(v);
}

void TransformX::setPositionXY(engine::Transform* transform, engine::Vector2 vector2) {
    if (!transform) return;
    engine::Vector3 v = transform->position();
    v.x = vector2.x;
    v.y = vector2.y;
    transform->setPosition(v);
}

void TransformX::setLocalPositionX(engine::Transform* transform, float x) {
    if (!transform) return;
    engine::Vector3 v = transform->localPosition();
    v.x = x;
    transform->setLocalPosition(v);
}

void TransformX::setLocalPositionY(engine::Transform* transform, float y) {
    if (!transform) return;
    engine::Vector3 v = transform->localPosition();
    v.y = y;
    transform->setLocalPosition(v);
}

void TransformX::setLocalPositionXY(engine::Transform* transform, float x, float y) {
    if (!transform) return;
    engine::Vector3 v = transform->localPosition();
    v.x = x;
    v.y = y;
    transform->setLocalPosition(v);
}

// The scale setters work on localScale, so a scale of (2, 3, 1) given an x of 5 becomes (5, 3, 1).
void TransformX::setScaleX(engine::Transform* transform, float scaleX) {
    if (!transform) return;
    engine::Vector3 v = transform->localScale();
    v.x = scaleX;
    transform->setLocalScale(v);
}

void TransformX::setScaleY(engine::Transform* transform, float scaleY) {
    if (!transform) return;
    engine::Vector3 v = transform->localScale();
    v.y = scaleY;
    transform->setLocalScale(v);
}

void TransformX::setScaleZ(engine::Transform* transform, float scaleZ) {
    if (!transform) return;
    engine::Vector3 v = transform->localScale();
    v.z = scaleZ;
    transform->setLocalScale(v);
}

// Counting down keeps the indexes still to be visited valid even if a destroyed child leaves the
// list at once: three children are taken as 2, 1, 0. With no children the index starts at -1 and
// the loop never runs.
void TransformX::clearAllChildren(engine::Transform* transform) {
    if (!transform) return;
    for (int index = transform->childCount() - 1; index >= 0; --index)
        if (engine::Transform* child = transform->getChild(index)) engine::destroy(child->gameObject());
}
