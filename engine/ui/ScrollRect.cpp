/*
 * Scrolls a content rectangle inside a view by moving its anchored position. Drag events place the
 * content directly, and lateStep then moves it on by inertia, springs it back to the edges and
 * signals changes. Both rely on updateBounds, which expresses view and content in the view's
 * space, and on calculateOffset, which tells how far the content must move to close a gap. Bounds
 * describe the content where it was last measured, so they are refreshed after every move.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

float& axisRef(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float axisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// A critically damped spring toward `target` (the usual engines' SmoothDamp, no speed limit).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below from meeting zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step went past the target; it then stops there instead of swinging back.
    if ((target - current > 0.f) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0.f;
    }
    return out;
}

// How far a pull past the edge shows: less and less the further it goes.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize but never reaches it: in a view of 100, a pull of 100 shows as about
    // 35.5. The sign follows the pull.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

}  // namespace

void ScrollRect::onAttached() {
    UIBehaviour::onAttached();
    ui_detail::ensureSystems();
    ui_detail::scrollRects().add(this);
}

ScrollRect::~ScrollRect() { ui_detail::scrollRects().remove(this); }

void ScrollRect::onEnable() {}

void ScrollRect::onDisable() {
    // Ends a drag in progress; later drag events are ignored until a new one begins.
    dragging_ = false;
    velocity_ = {};
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return rectTransform();
}

void ScrollRect::ensureLayoutHasRebuilt() const {
    if (hasRebuiltLayout_) return;
    // Set before the update, so a call made from within it returns at once.
    hasRebuiltLayout_ = true;
    Canvas::forceUpdateCanvases();
}

void ScrollRect::updateBounds() const {
    RectTransform* view = viewRect();
    RectTransform* content = content_.get();
    if (!view) return;
    const Rect vr = view->rect();
    viewBounds_ = {vr.min(), vr.max()};
    if (!content) {
        contentBounds_ = {};
        return;
    }
    Vector3 corners[4];
    content->getWorldCorners(corners);
    // Going through world space takes in the content's scale and rotation; the bounds are the box
    // around the four turned corners.
    const Affine2D toView = view->localToWorld().inverse();
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 mx{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& c : corners) {
        const Vector2 p = toView.apply({c.x, c.y});
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector2 size = mx - mn, center = (mn + mx) * 0.5f;
    const Vector2 pivot = content->pivot();
    const Vector2 excess = viewBounds_.size() - size;
    // With pivot y 1, a view 300 high and content 100 high, the centre drops by 200 * 0.5 = 100
    // and the height becomes 300. The top edge stays where it was, and the content hangs from it.
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction needed once the content has moved by delta, or zero for an axis that is
// locked or has no gap. For a view from 0 to 100 and content from 20 to 220, it is -20.
Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min, mx = contentBounds_.max;
    if (horizontal_) {
        mn.x += delta.x;
        mx.x += delta.x;
        const float maxOffset = viewBounds_.max.x - mx.x;
        const float minOffset = viewBounds_.min.x - mn.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical_) {
        mn.y += delta.y;
        mx.y += delta.y;
        const float maxOffset = viewBounds_.max.y - mx.y;
        const float minOffset = viewBounds_.min.y - mn.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::setContentAnchoredPosition(Vector2 p) {
    RectTransform* content = content_.get();
    if (!content) return;
    const Vector2 cur = content->anchoredPosition();
    // A locked axis keeps its present position, whatever the caller asks for.
    if (!horizontal_) p.x = cur.x;
    if (!vertical_) p.y = cur.y;
    if (p != cur) {
        content->setAnchoredPosition(p);
        updateBounds();
    }
}

float ScrollRect::horizontalNormalizedPosition() const {
    updateBounds();
    const float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
    // Nothing is hidden, so there is no range to divide by; the result is just one end or the
    // other.
    if (cs <= vs || Mathf::approximately(cs, vs)) return viewBounds_.min.x > contentBounds_.min.x ? 1.f : 0.f;
    // The share of the hidden length lying before the view: a view from 0 to 100 over content from
    // -50 to 250 gives 50 / 200 = 0.25.
    return (viewBounds_.min.x - contentBounds_.min.x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() const {
    updateBounds();
    const float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
    if (cs <= vs || Mathf::approximately(cs, vs)) return viewBounds_.min.y > contentBounds_.min.y ? 1.f : 0.f;
    return (viewBounds_.min.y - contentBounds_.min.y) / (cs - vs);
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
    setNormalizedPositionOnAxis(p.x, 0);
    setNormalizedPositionOnAxis(p.y, 1);
}

void ScrollRect::setNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content || std::isnan(value)) return;
    // Sizes must be laid out before the hidden length means anything, as when a position is set
    // before the first step.
    ensureLayoutHasRebuilt();
    updateBounds();
    const float hidden = axisOf(contentBounds_.size(), axis) - axisOf(viewBounds_.size(), axis);
    // Where the content's lower edge must lie in the view: 0.25 with 200 hidden puts it 50 before
    // the view's edge.
    const float boundsMin = axisOf(viewBounds_.min, axis) - value * hidden;
    Vector2 ap = content->anchoredPosition();
    const float target = axisOf(ap, axis) - axisOf(contentBounds_.min, axis) + boundsMin;
    if (std::fabs(axisOf(ap, axis) - target) > 0.01f) {
        axisRef(ap, axis) = target;
        content->setAnchoredPosition(ap);
        // Otherwise leftover inertia would carry the content away from the position just set.
        axisRef(velocity_, axis) = 0;
        updateBounds();
    }
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    // Pressing stops a moving content even if no drag follows.
    velocity_ = {};
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    updateBounds();
    pointerStartLocal_ = {};
    Canvas::screenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), &pointerStartLocal_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content_) return;
    Vector2 local;
    if (!Canvas::screenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), &local)) return;
    updateBounds();
    // Measured from the start of the drag, not from the last event, so rounding and edge
    // corrections do not add up.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The bounds belong to the present position, so only the difference from it is passed.
    const Vector2 offset = calculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // The offset has already brought the content back to the edge; this lets part of the pull
        // show again. An offset of -100 in a view of 100 leaves it about 35.5 past the edge.
        if (offset.x != 0) position.x -= rubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, viewBounds_.size().y);
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::lateStep() {
    // From the first step on, setting a normalized position no longer forces a layout update.
    hasRebuiltLayout_ = true;
    RectTransform* content = content_.get();
    if (!content || !isActiveAndEnabled()) return;
    updateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = calculateOffset({});
    if (dt > 0 && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axisRef(velocity_, axis);
            // Past an edge the spring takes over from inertia, starting from the current velocity,
            // so a flick runs out and returns smoothly.
            if (movementType_ == MovementType::Elastic && axisOf(offset, axis) != 0) {
                const float cur = axisOf(content->anchoredPosition(), axis);
                axisRef(position, axis) = smoothDamp(cur, cur + axisOf(offset, axis), v, elasticity_, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // Raising to dt makes the slowdown independent of the frame rate: a rate of 0.25
                // halves the speed in half a second. Below 1 unit per second it stops altogether.
                v *= std::pow(decelerationRate_, dt);
                if (std::fabs(v) < 1) v = 0;
                axisRef(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // Inertia may have carried the new position past an edge, so it is checked before it
            // is applied.
            offset = calculateOffset(position - content->anchoredPosition());
            position += offset;
        }
        setContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        const Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
        // Blends the drag speed over several frames, so one uneven frame does not decide the
        // throw. At dt 0.02 the newest speed counts for a fifth.
        velocity_ = Vector2::lerp(velocity_, newVelocity, std::min(1.f, dt * 10));
    }
    if (!havePrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        content->anchoredPosition() != prevPosition_) {
        const Vector2 np = normalizedPosition();
        // Recorded before the signal goes out, so if a handler moves the content, the next step
        // sees a difference and signals again.
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = content->anchoredPosition();
        havePrev_ = true;
        onValueChanged_.emit(np);
    }
}

}  // namespace engine
