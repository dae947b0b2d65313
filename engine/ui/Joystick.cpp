/*
 * Turns the pointer's place over the base rectangle into a stored direction and moves the knob to
 * match. A press runs the drag code, so it gives a direction at once; release and disabling clear
 * the value, centre the knob and hide a floating base.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Vector2 Joystick::direction() const {
    Vector2 d = input_;
    // Filtered again here, so a change of axes applies without a new drag.
    if (axes_ == AxisOptions::Horizontal) d.y = 0;
    if (axes_ == AxisOptions::Vertical) d.x = 0;
    return d;
}

void Joystick::setFloating(bool on) {
    floating_ = on;
    if (RectTransform* bg = background_.get()) bg->gameObject()->setActive(!floating_);
}

void Joystick::setBackground(RectTransform* r) {
    background_ = r;
    if (r && floating_) r->gameObject()->setActive(false);
}

void Joystick::onPointerDown(PointerEventData& e) {
    RectTransform* bg = background_.get();
    // The base must move before onDrag below, which measures from where the base is now.
    if (floating_ && bg) {
        // The base jumps under the finger.
        if (auto* parent = RectTransform::cast(bg->parent())) {
            Vector2 local;
            if (Canvas::screenPointToLocalPointInRectangle(parent, e.position, e.pressEventCamera(), &local)) {
                const Vector3 lp = bg->localPosition();
                bg->setLocalPosition({local.x, local.y, lp.z});
            }
        }
        bg->gameObject()->setActive(true);
    }
    onDrag(e);
}

void Joystick::onDrag(PointerEventData& e) {
    RectTransform* bg = background_.get();
    if (!bg) return;
    Vector2 local;
    if (!Canvas::screenPointToLocalPointInRectangle(bg, e.position, e.pressEventCamera(), &local)) return;
    const Rect r = bg->rect();
    const Vector2 radius = r.size() * 0.5f;
    if (!(radius.x > 0) || !(radius.y > 0)) return;
    Vector2 in{(local.x - r.center().x) / radius.x, (local.y - r.center().y) / radius.y};
    // Dropped before the length is taken, so movement across the kept axis can't shorten it: (2,
    // 2) on Horizontal gives (1, 0), not 0.71.
    if (axes_ == AxisOptions::Horizontal) in.y = 0;
    if (axes_ == AxisOptions::Vertical) in.x = 0;
    const float m = in.magnitude();
    // Lengths between the dead zone and 1 aren't rescaled: with a dead zone of 0.2, 0.25 stays
    // 0.25 and 0.2 gives zero.
    if (m > 1) in = in / m;
    else if (m <= deadZone_) in = {};
    input_ = in;
    if (RectTransform* h = handle_.get()) h->setAnchoredPosition({in.x * radius.x * handleRange_, in.y * radius.y * handleRange_});
}

void Joystick::onPointerUp(PointerEventData&) { release(); }

void Joystick::onDisable() { release(); }

void Joystick::release() {
    input_ = {};
    if (RectTransform* h = handle_.get()) h->setAnchoredPosition({0, 0});
    if (RectTransform* bg = background_.get(); bg && floating_) bg->gameObject()->setActive(false);
}

}  // namespace engine
