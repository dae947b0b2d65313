/*
 * Callers use these static helpers without an object, and no state is kept between calls. The
 * transform setters are defined out of line, while the rectangle setters are templates whose
 * bodies stay here so that each caller can instantiate them for its own type. A null target is
 * ignored in both groups.
 */
#pragma once
// Setters that change one or two coordinates of a transform and keep the others.
#include "engine/core/Transform.h"

class TransformX {
public:
    static void setPositionX(engine::Transform* transform, float x);
    static void setPositionY(engine::Transform* transform, float y);
    static void setPositionXY(engine::Transform* transform, engine::Vector2 vector2);
    // A second name for setPositionXY: it takes the same path and keeps z as well.
    static void setPosition2D(engine::Transform* transform, engine::Vector2 pos) { setPositionXY(transform, pos); }
    static void setLocalPositionX(engine::Transform* transform, float x);
    static void setLocalPositionY(engine::Transform* transform, float y);
    static void setLocalPositionXY(engine::Transform* transform, float x, float y);
    static void setScaleX(engine::Transform* transform, float scaleX);
    static void setScaleY(engine::Transform* transform, float scaleY);
    static void setScaleZ(engine::Transform* transform, float scaleZ);
    // Destroys the object of every child, from the last child down to the first.
    static void clearAllChildren(engine::Transform* transform);

    // UI rectangles (anything with anchoredPosition / sizeDelta and their setters).
    template <class R>
    static void setAnchoredPositionX(R* rectTransform, float x) {
        if (!rectTransform) return;
        engine::Vector2 v = rectTransform->anchoredPosition();
        v.x = x;
        rectTransform->setAnchoredPosition(v);
    }
    // R needs only the getter and setter that the called method uses, so a type without sizeDelta
    // still works here. R is deduced from the pointer, so a bare nullptr does not compile.
    template <class R>
    static void setAnchoredPositionY(R* rectTransform, float y) {
        if (!rectTransform) return;
        engine::Vector2 v = rectTransform->anchoredPosition();
        v.y = y;
        rectTransform->setAnchoredPosition(v);
    }
    // Only x is replaced: a size delta of (100, 40) given 250 becomes (250, 40).
    template <class R>
    static void setSizeDeltaX(R* rectTransform, float x) {
        if (!rectTransform) return;
        engine::Vector2 v = rectTransform->sizeDelta();
        v.x = x;
        rectTransform->setSizeDelta(v);
    }
    template <class R>
    static void setSizeDeltaY(R* rectTransform, float y) {
        if (!rectTransform) return;
        engine::Vector2 v = rectTransform->sizeDelta();
        v.y = y;
        rectTransform->setSizeDelta(v);
    }
};
