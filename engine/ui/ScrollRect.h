#pragma once
// A view that scrolls its content rectangle inside a viewport by dragging.
//
//   movement      Unrestricted, Elastic (the content may be pulled past its edges and springs back
//                 in `elasticity` seconds) or Clamped (never past the edges)
//   inertia       after a release the content keeps moving, slowed by `decelerationRate` (the
//                 part of the speed kept after one second)
//   normalized position  0..1 per axis: 0 shows the content's left / bottom edge, 1 its right /
//                 top edge
// The value-changed listeners hear the normalized position once a frame when the content or the
// view moved or changed size. The listener list can be replaced by a fresh, empty one.
//
// Subclasses may override the drag handlers (and call them on other views: one view can drive
// another's drag) and the enable and disable steps; the scrolling itself does not depend on the
// base enable and disable steps running. A disabled view ignores drags.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ScrollRect : public UIBehaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ~ScrollRect() override;

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* c) { content_ = c; }
    // The viewport; the view's own rectangle when none is set.
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* v) { viewport_ = v; }
    RectTransform* viewRect() const;

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void setMovementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void setElasticity(float e) { elasticity_ = e; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float r) { decelerationRate_ = Mathf::clamp01(r); }

    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v) { setNormalizedPositionOnAxis(v, 0); }
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v) { setNormalizedPositionOnAxis(v, 1); }

    Signal<Vector2>& onValueChanged() { return onValueChanged_; }
    // Gives the view a new, empty listener list (listeners added before are dropped).
    void resetOnValueChanged() { onValueChanged_ = Signal<Vector2>(); }

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;

    // Inertia, springs and the value-changed report; the UI system calls it once a frame.
    void lateStep();

    const char* typeName() const override { return "ScrollRect"; }

protected:
    void onAttached() override;
    void onEnable() override;
    void onDisable() override;
    void setContentAnchoredPosition(Vector2 p);

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
        bool operator==(const Bounds&) const = default;
    };
    void updateBounds() const;
    Vector2 calculateOffset(Vector2 delta) const;
    void setNormalizedPositionOnAxis(float v, int axis);
    void ensureLayoutHasRebuilt() const;

    Ref<RectTransform> content_, viewport_;
    bool horizontal_ = true, vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_, contentStartPosition_;
    mutable Bounds viewBounds_, contentBounds_;
    Bounds prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_;
    bool havePrev_ = false;
    mutable bool hasRebuiltLayout_ = false;
    Signal<Vector2> onValueChanged_;
};

}  // namespace engine
