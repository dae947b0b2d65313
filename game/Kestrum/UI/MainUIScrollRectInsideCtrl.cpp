/*
 * Routes one drag to either the own list or the enclosing view. The first step picks the view by
 * enabling it and disabling the other, later steps read the choice back from those flags, and the
 * end of the drag enables both again.
 */
#include "Kestrum/UI/MainUIScrollRectInsideCtrl.h"

#include <algorithm>
#include <cmath>

namespace {
void setEnabledIfAny(ScrollRectBase* view, bool on) {
    if (view) view->setEnabled(on);
}
}  // namespace

void MainUIScrollRectInsideCtrl::awake() { ownScrollRect = getComponent<ScrollRectBase>(); }

float MainUIScrollRectInsideCtrl::angleFromUp(engine::Vector2 delta) {
    const float length = delta.magnitude();
    // Avoids dividing by zero; the resulting 0 counts as a vertical step.
    if (length < 1e-5f) return 0.f;
    const float cosine = std::clamp(delta.y / length, -1.f, 1.f);
    return std::acos(cosine) * engine::Mathf::Rad2Deg;
}

ScrollRectBase* MainUIScrollRectInsideCtrl::takingView() const {
    ScrollRectBase* own = ownScrollRect.get();
    if (own && own->enabled()) return own;
    return anotherScrollRect.get();
}

void MainUIScrollRectInsideCtrl::onBeginDrag(engine::PointerEventData&) {
    setEnabledIfAny(anotherScrollRect.get(), false);
}

void MainUIScrollRectInsideCtrl::onDrag(engine::PointerEventData& e) {
    ScrollRectBase* another = anotherScrollRect.get();
    if (!another) return;
    if (isDirectionPending) {
        const float angle = angleFromUp(e.delta);
        // A step of (3, 1) is about 72 degrees from up, so horizontal; (1, -3) is about 162, so
        // vertical. Exactly 45 or 135 counts as vertical.
        const bool mostlyHorizontal = angle > 45.f && angle < 135.f;
        // A step across the own list's direction belongs to the enclosing view, and the reverse.
        const bool ownTakes = mostlyHorizontal ? !thisIsUpAndDown : thisIsUpAndDown;
        setEnabledIfAny(ownScrollRect.get(), ownTakes);
        another->setEnabled(!ownTakes);
    }
    ScrollRectBase* view = takingView();
    if (!view) return;
    // The begin call waits until here because the taking view is unknown before the first step.
    if (isDirectionPending) {
        view->OnBeginDragInternal(e);
        isDirectionPending = false;
    }
    view->OnDragInternal(e);
}

void MainUIScrollRectInsideCtrl::onEndDrag(engine::PointerEventData& e) {
    ScrollRectBase* another = anotherScrollRect.get();
    if (!another) return;
    // Must come before both views are enabled again, or the own list would be picked even when the
    // enclosing view took the drag.
    if (ScrollRectBase* view = takingView()) view->OnEndDragInternal(e);
    setEnabledIfAny(ownScrollRect.get(), true);
    another->setEnabled(true);
    isDirectionPending = true;
}

void MainUIScrollRectInsideCtrl::onPointerClick(engine::PointerEventData&) {
    if (Event_OnClick) Event_OnClick();
}
