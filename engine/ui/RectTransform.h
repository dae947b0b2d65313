#pragma once
// The transform of a UI element: a rectangle placed relative to its parent's rectangle.
//
//   anchorMin / anchorMax  fractions of the parent's rectangle (0..1) that the element's corners
//                          follow; equal anchors pin a point, different ones stretch
//   pivot                  the point of the element (fractions of its own size) that its
//                          anchored position places and that it scales and turns around
//   anchoredPosition       the pivot's offset from the anchor reference point (the point inside
//                          the anchor box at the pivot's fractions)
//   sizeDelta              the size minus the anchor box's size (the plain size when the anchors
//                          meet)
//
// The local position follows from these and the parent's rectangle, and is kept up to date when
// any of them changes, so Transform's local and world positions, scale and z rotation stay valid
// for UI elements. Setting the local or world position moves the anchored position to match.
// A parent that is not a RectTransform counts as a rectangle of size zero at its origin.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

class Graphic;
class CanvasGroup;
class RectMask2D;
class Canvas;
class Behaviour;
class LayoutElementSource;
class LayoutController;

// The UI components of one object, kept on its RectTransform so that drawing, raycasts and layout
// find them without searching the object's components. Components add and remove themselves.
struct UiNode {
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;
    Canvas* canvas = nullptr;
    struct Element {
        Behaviour* owner;
        LayoutElementSource* element;
    };
    struct Controller {
        Behaviour* owner;
        LayoutController* controller;
    };
    std::vector<Element> layoutElements;
    std::vector<Controller> layoutControllers;
    // The element's combined layout sizes per axis, as computed in the layout pass `sizesPass`.
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    Sizes sizes[2];
    uint64_t sizesPass[2] = {0, 0};
};

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vector2 v);
    void setAnchorMax(Vector2 v);
    void setAnchors(Vector2 min, Vector2 max);
    void setPivot(Vector2 v);
    void setAnchoredPosition(Vector2 v);
    void setAnchoredPositionX(float x) { setAnchoredPosition({x, anchoredPosition_.y}); }
    void setAnchoredPositionY(float y) { setAnchoredPosition({anchoredPosition_.x, y}); }
    void setSizeDelta(Vector2 v);
    // Makes the element `size` long on one axis, whatever its anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in the element's own space: (0, 0) is the pivot.
    Rect rect() const { return rect_; }
    Vector2 size() const { return rect().size(); }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void getWorldCorners(Vector3 out[4]) const;
    // True when a world point lies inside the rectangle (through scale and rotation).
    bool containsWorldPoint(Vector2 world) const;
    // The parent's rectangle (its own space), or an empty one at the origin.
    Rect parentRect() const;

    // One array for the whole program, so its address identifies the class.
    static inline const char kTypeName[] = "RectTransform";
    const char* typeName() const override { return kTypeName; }
    // The transform as a RectTransform, or none (cheaper than a dynamic cast on hot paths).
    static RectTransform* cast(Transform* t) {
        return t && t->typeName() == kTypeName ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* cast(const Transform* t) {
        return t && t->typeName() == kTypeName ? static_cast<const RectTransform*>(t) : nullptr;
    }

    // Makes sure an object has a RectTransform (replacing a plain Transform) and returns it.
    static RectTransform* of(GameObject* go);

    UiNode& uiNode() { return node_; }
    const UiNode& uiNode() const { return node_; }

protected:
    void onTransformChanged() override;
    void onParentChanged(bool worldPositionStays) override;

private:
    void applyLocalPosition();   // localPosition from anchoredPosition and the parent's rect
    void rectChanged();          // own size or pivot changed: children follow
    void refreshRect();
    Vector2 anchorReference(const Rect& parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.f, 100.f};
    Rect rect_{-50.f, -50.f, 100.f, 100.f};  // kept up to date by every change that moves it
    Vector3 written_{};        // the local position this class last wrote or read
    bool writing_ = false;
    bool synced_ = false;
    UiNode node_;
};

// Creates an active UI object (with a RectTransform) under `parent`.
GameObject* createUiObject(std::string name, GameObject* parent = nullptr);

}  // namespace engine
