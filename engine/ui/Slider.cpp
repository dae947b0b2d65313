/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle. Value changes
 * go through set, which clamps, stores, updates the visuals and then optionally notifies. Pointer
 * input takes the same path: updateDrag turns a screen position into a fraction of the track and
 * hands it to setNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

RectTransform* parentRect(RectTransform* r) { return r ? RectTransform::cast(r->parent()) : nullptr; }
float axisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void setAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

float Slider::clampValue(float v) const {
    // NaN is replaced first because comparisons with it are false, so clamping could not be relied
    // on to remove it.
    if (std::isnan(v)) v = min_;
    // The ends may be given in reverse: a minimum of 10 and a maximum of 0 still clamp to 0..10.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = Mathf::clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    const float n = clampValue(v);
    if (n == value_) {
        // An unchanged value can still need new anchors. With value 0.5, raising the maximum from
        // 1 to 2 moves the fraction from 0.5 to 0.25.
        updateVisuals();
        return;
    }
    value_ = n;
    updateVisuals();
    if (notify) onValueChanged_.emit(value_);
}

void Slider::setMinValue(float v) {
    min_ = v;
    set(value_, true);
}
void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
}
void Slider::setWholeNumbers(bool on) {
    whole_ = on;
    set(value_, true);
}
void Slider::setDirection(Direction d) {
    direction_ = d;
    updateVisuals();
}

float Slider::normalizedValue() const {
    // Equal ends leave no span to divide by, so the fraction is defined as 0.
    if (Mathf::approximately(min_, max_)) return 0;
    return Mathf::inverseLerp(min_, max_, value_);
}

void Slider::setNormalizedValue(float n) { setValue(Mathf::lerp(min_, max_, n)); }

void Slider::setFillRect(RectTransform* r) {
    fill_ = r;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* r) {
    handle_ = r;
    updateVisuals();
}

void Slider::onEnable() {
    Selectable::onEnable();
    set(value_, false);
}

void Slider::updateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* f = fill_.get(); f && parentRect(f)) {
        Vector2 mn{0, 0}, mx{1, 1};
        auto* img = f->gameObject()->getComponent<Image>();
        // A filled image shows the fraction itself and keeps the full 0..1 anchors. Otherwise the
        // anchors do it: at 0.25 the fill spans 0..0.25, or 0.75..1 when reversed.
        if (img && img->type() == Image::Type::Filled) {
            img->setFillAmount(n);
        } else if (reversed()) {
            setAxis(mn, a, 1 - n);
        } else {
            setAxis(mx, a, n);
        }
        f->setAnchors(mn, mx);
    }
    if (RectTransform* h = handle_.get(); h && parentRect(h)) {
        Vector2 mn{0, 0}, mx{1, 1};
        const float at = reversed() ? 1 - n : n;
        // Both anchors meet at one point along the axis, while the other axis stays stretched over
        // the parent.
        setAxis(mn, a, at);
        setAxis(mx, a, at);
        h->setAnchors(mn, mx);
    }
}

void Slider::updateDrag(const PointerEventData& e, const Camera* camera) {
    RectTransform* area = parentRect(handle_.get());
    if (!area) area = parentRect(fill_.get());
    if (!area) return;
    const Rect r = area->rect();
    const float len = axisOf(r.size(), axis());
    // Written as a negation so that a NaN length is rejected along with zero and negative ones.
    if (!(len > 0)) return;
    Vector2 local;
    if (!Canvas::screenPointToLocalPointInRectangle(area, e.position, camera, &local)) return;
    // Measured from the area's minimum corner. On a 200 wide track, 50 from the left gives 0.25,
    // or 0.75 when reversed.
    local = local - r.min() - offset_;
    const float v = Mathf::clamp01(axisOf(local, axis()) / len);
    setNormalizedValue(reversed() ? 1 - v : v);
}

void Slider::onPointerDown(PointerEventData& e) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    Selectable::onPointerDown(e);
    // Cleared on a new press so that an old grip does not shift a press on the track.
    offset_ = {};
    RectTransform* h = handle_.get();
    if (h && parentRect(h) && Canvas::rectangleContainsScreenPoint(h, e.pressPosition, e.pressEventCamera())) {
        // Pressing the handle keeps the grip where the finger is.
        Vector2 local;
        if (Canvas::screenPointToLocalPointInRectangle(h, e.pressPosition, e.pressEventCamera(), &local)) offset_ = local;
    } else {
        updateDrag(e, e.pressEventCamera());
    }
}

void Slider::onDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    updateDrag(e, e.pressEventCamera());
}

void Slider::onInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
