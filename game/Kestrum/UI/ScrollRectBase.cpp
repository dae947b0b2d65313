/*
 * Relays the engine view's events to the public actions and runs two eased motions from update,
 * page settling and Goto. In paging mode a drag start holds the settling back, a release picks
 * CurrentPage, and CalcPageTarget turns that page into a normalized position which
 * UpdatePageSettle approaches frame by frame. SetWhole has to run before SetPage, since the target
 * is computed from the widths it stores.
 */
#include "Kestrum/UI/ScrollRectBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

void ScrollRectBase::awake() {
    // Listeners a template put on the view are dropped: the view reports through ValueChanged.
    resetOnValueChanged();
    // Added after the reset, which would drop it too. GetPageAtPosition depends on this relay, as
    // it is what keeps LastValueX current.
    onValueChanged().add([this](engine::Vector2 p) { OnScrollValueChanged(p); });
}

void ScrollRectBase::update() {
    if (UseWhole) UpdatePageSettle();
    UpdateGoto();
}

void ScrollRectBase::RemoveAllListeners() { onValueChanged().clear(); }

void ScrollRectBase::OnScrollValueChanged(engine::Vector2 position) {
    LastValueX = position.x;
    if (ValueChanged) ValueChanged(position);
}

void ScrollRectBase::onPointerClick(engine::PointerEventData&) {
    if (OnClick) OnClick();
}

void ScrollRectBase::onBeginDrag(engine::PointerEventData& e) {
    if (dragGateOpen()) OnBeginDragInternal(e);
}

void ScrollRectBase::onDrag(engine::PointerEventData& e) {
    if (dragGateOpen()) OnDragInternal(e);
}

void ScrollRectBase::onEndDrag(engine::PointerEventData& e) {
    if (dragGateOpen()) OnEndDragInternal(e);
}

void ScrollRectBase::OnBeginDragInternal(engine::PointerEventData& e) {
    engine::ScrollRect::onBeginDrag(e);
    if (UseWhole) {
        Dragging = true;
        PageSettled = false;
    }
    if (BeginDrag) BeginDrag(e);
}

void ScrollRectBase::OnDragInternal(engine::PointerEventData& e) {
    engine::ScrollRect::onDrag(e);
    // Overwritten at each step, so the release is judged by the speed of the last step and not by
    // the length of the drag.
    if (UseWhole) LastDragDeltaX = e.delta.x;
    if (Drag) Drag(e);
}

void ScrollRectBase::OnEndDragInternal(engine::PointerEventData& e) {
    engine::ScrollRect::onEndDrag(e);
    if (UseWhole) ChoosePageOnRelease();
    if (EndDrag) EndDrag(e);
}

bool ScrollRectBase::isPageLocked(int32_t page) const {
    if (!PageLocks) return false;
    if (page < 0 || page >= static_cast<int32_t>(PageLocks->size())) return true;  // outside counts as locked
    return (*PageLocks)[static_cast<size_t>(page)];
}

int32_t ScrollRectBase::GetPageAtPosition() const {
    if (Whole_Count <= 0) return 0;
    // With 4 pages the resting positions 0, 0.33, 0.67 and 1 give 0, 1.33, 2.67 and 4, which the
    // clamp and the truncation turn into pages 0, 1, 2 and 3.
    const float raw = LastValueX * static_cast<float>(Whole_Count);
    // A position far outside 0..1 (or not a number) must not overflow the conversion.
    const float clamped = std::isfinite(raw) ? std::clamp(raw, 0.f, static_cast<float>(Whole_Count - 1)) : 0.f;
    return static_cast<int32_t>(clamped);
}

// Without locks this is simply the neighbour, which may lie outside the pages, so the caller
// clamps it. With locks {open, locked, locked, open}, going forward from 0 gives 3; if no open
// page lies that way, the given page comes back.
int32_t ScrollRectBase::FindNextUnlockedPage(int32_t page, bool backward) const {
    const int32_t step = backward ? -1 : 1;
    if (!PageLocks) return page + step;
    const int32_t size = static_cast<int32_t>(PageLocks->size());
    for (int32_t i = page + step; i >= 0 && i < size; i += step)
        if (!(*PageLocks)[static_cast<size_t>(i)]) return i;
    return page;
}

void ScrollRectBase::ChoosePageOnRelease() {
    // A slow release takes the page under the current position, or keeps CurrentPage if that one
    // is locked, so the view eases back. A fast one turns from CurrentPage: with the default limit
    // of 20, a last step of -35 goes forward and +35 goes backward.
    if (std::fabs(LastDragDeltaX) < SpeedCritical) {
        const int32_t p = GetPageAtPosition();
        if (!isPageLocked(p)) CurrentPage = p;
    } else {
        const int32_t next = FindNextUnlockedPage(CurrentPage, LastDragDeltaX > 0);
        // The inner max keeps the upper bound at 0 when there are no pages, as std::clamp needs
        // ordered bounds.
        CurrentPage = std::clamp(next, 0, std::max(Whole_Count - 1, 0));
    }
    PageReached = false;
    Dragging = false;
    // Cleared so that a later release without a drag step counts as slow.
    LastDragDeltaX = 0;
    CalcPageTarget();
    if (EndDragItem) EndDragItem(CurrentPage);
}

void ScrollRectBase::CalcPageTarget() {
    // With one page (or none) there is nothing to scroll: the page is at 0.
    PageTarget = AllWidth > 0 ? static_cast<float>(CurrentPage) * Whole_PerOne / AllWidth : 0.f;
}

bool ScrollRectBase::settleAxis(bool horizontalAxis) {
    engine::RectTransform* c = content();
    // The cap stops a long frame from overshooting: 0.2 s would give a factor of 1.4, which
    // becomes 1 and lands on the target.
    const float k = std::min(engine::Time::deltaTime() * PAGE_EASE_RATE, 1.f);
    const float p = horizontalAxis ? horizontalNormalizedPosition() : verticalNormalizedPosition();
    const float next = p + (PageTarget - p) * k;
    if (horizontalAxis) setHorizontalNormalizedPosition(next);
    else setVerticalNormalizedPosition(next);
    const float extent = c ? (horizontalAxis ? c->sizeDelta().x : c->sizeDelta().y) : 0.f;
    // Positions are normalized, so the difference is multiplied by the content size to get units.
    // With a content of 1500 the snap starts below about 0.0013. Without content the extent is 0
    // and the page settles at once.
    if (std::fabs(next - PageTarget) * extent < PAGE_SNAP_DISTANCE) {
        if (horizontalAxis) setHorizontalNormalizedPosition(PageTarget);
        else setVerticalNormalizedPosition(PageTarget);
        return true;
    }
    return false;
}

void ScrollRectBase::UpdatePageSettle() {
    if (Dragging || PageSettled) return;
    if (horizontal() && settleAxis(true)) PageReached = true;
    if (vertical() && settleAxis(false)) PageReached = true;
    if (PageReached) {
        if (OnPageFinish) OnPageFinish();
        PageSettled = true;
    }
}

void ScrollRectBase::SetWhole(engine::RectTransform* cellMatch, int32_t count) {
    UseWhole = true;
    Whole_PerOne = cellMatch ? (horizontal() ? cellMatch->sizeDelta().x : cellMatch->sizeDelta().y) : 0.f;
    Whole_Count = std::max(count, 0);
    // This is the travel from the first page to the last: 4 pages of 500 give 1500, and page 2
    // then has its target at 1000 / 1500 = 0.67.
    AllWidth = Whole_PerOne * static_cast<float>(std::max(Whole_Count - 1, 0));
    if (engine::RectTransform* c = content()) c->setSizeDelta({AllWidth, 0});
}

void ScrollRectBase::SetPage(int32_t page, bool animate, std::function<void()> onFinish) {
    OnPageFinish = std::move(onFinish);
    CurrentPage = page;
    if (animate) {
        PageSettled = false;
        PageReached = false;
    } else {
        if (horizontal()) {
            CalcPageTarget();
            setHorizontalNormalizedPosition(PageTarget);
        }
        if (vertical()) {
            CalcPageTarget();
            setVerticalNormalizedPosition(PageTarget);
        }
    }
    CalcPageTarget();
}

void ScrollRectBase::SetLocks(std::vector<bool> locks) { PageLocks = std::move(locks); }

void ScrollRectBase::setUseDrag(bool use) {
    AllowDrag = use;
    // Once the gate is shut, onEndDrag no longer reaches the release step, and a flag left set
    // would block UpdatePageSettle.
    if (!use) Dragging = false;
}

void ScrollRectBase::Goto(float value, bool playanimation) {
    engine::RectTransform* c = content();
    if (!c) return;
    const bool alongX = horizontal();
    if (playanimation) {
        // The value is an anchored position in content units, unlike PageTarget, which is
        // normalized.
        GotoTarget = value;
        GotoCurrent = alongX ? c->anchoredPosition().x : c->anchoredPosition().y;
        GotoActive = true;
        return;
    }
    if (alongX) c->setAnchoredPositionX(value);
    else c->setAnchoredPositionY(value);
    GotoCurrent = alongX ? c->anchoredPosition().x : c->anchoredPosition().y;
}

void ScrollRectBase::UpdateGoto() {
    if (!GotoActive) return;
    engine::RectTransform* c = content();
    if (!c) {
        GotoActive = false;
        return;
    }
    // Tests the position stored by the previous step, and the step below still runs in the frame
    // that ends the motion. A distance of 100 shrinks to 80, then 64, and so on.
    if (std::fabs(GotoCurrent - GotoTarget) < GOTO_STOP_DISTANCE) GotoActive = false;
    const bool alongX = horizontal();
    // Read back from the content each frame, so a move made by something else in between is taken
    // into account.
    const float cur = alongX ? c->anchoredPosition().x : c->anchoredPosition().y;
    GotoCurrent = cur + (GotoTarget - cur) * GOTO_STEP;
    if (alongX) c->setAnchoredPositionX(GotoCurrent);
    else c->setAnchoredPositionY(GotoCurrent);
}
