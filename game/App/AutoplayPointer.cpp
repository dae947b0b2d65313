/*
 * Turns taps and drags into pointer events spread over frames. A tap presses at once and leaves
 * the lift to a later `update()`, so the per-frame call must go on for as long as `busy()` holds;
 * a swipe likewise advances one step per `update()`. Both work in screen points, which the helpers
 * get by projecting a widget's rectangle through its canvas's event camera, and the lookups return
 * null for inactive objects.
 */
#include "App/AutoplayPointer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace vessim {

void PointerTapper::update() {
    // `upAt_` is 0 while no finger is down. A tap at frame 100 lifts at 102, and `busy()` then
    // holds until frame 122.
    if (upAt_ > 0 && engine::Time::frameCount() >= upAt_) {
        engine::Input::feedPointerUp(tapAt_);
        upAt_ = 0;
        nextAt_ = engine::Time::frameCount() + kGapFrames;
    }
}

bool PointerTapper::busy() const { return upAt_ > 0 || engine::Time::frameCount() < nextAt_; }

void PointerTapper::tap(const engine::GameObject* go) {
    if (!go) return;
    // The point is kept so that the lift lands where the press did, even if the widget moves in
    // between.
    tapAt_ = screenCentre(go);
    engine::Input::feedPointerDown(tapAt_);
    upAt_ = engine::Time::frameCount() + kLiftFrames;
}

void PointerTapper::pause(int64_t frames) { nextAt_ = engine::Time::frameCount() + frames; }

engine::Vector2 PointerTapper::screenCentre(const engine::GameObject* go) {
    auto* rt = engine::RectTransform::cast(go->transform());
    const engine::Vector3 w = rt->transformPoint(rt->rect().center());
    return engine::Canvas::worldToScreenPoint(engine::Canvas::eventCameraOf(go), w);
}

namespace {
// The screen rectangle of a widget: its lower-left and upper-right corners as the screen has them.
std::pair<engine::Vector2, engine::Vector2> screenBox(const engine::GameObject* go) {
    auto* rt = engine::RectTransform::cast(go->transform());
    engine::Vector3 corners[4];
    rt->getWorldCorners(corners);
    const engine::Camera* camera = engine::Canvas::eventCameraOf(go);
    const engine::Vector2 a = engine::Canvas::worldToScreenPoint(camera, corners[0]);
    const engine::Vector2 b = engine::Canvas::worldToScreenPoint(camera, corners[2]);
    // Sorting the two opposite corners keeps the first no greater than the second on both axes,
    // even when a widget is flipped.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}
}  // namespace

bool PointerTapper::isShownWithin(const engine::GameObject* go, const engine::GameObject* area) {
    if (!go || !area) return false;
    constexpr float kSlack = 1.f;  // a pixel of rounding at the edges
    const auto [lo, hi] = screenBox(go);
    const auto [areaLo, areaHi] = screenBox(area);
    return lo.x >= areaLo.x - kSlack && hi.x <= areaHi.x + kSlack && lo.y >= areaLo.y - kSlack && hi.y <= areaHi.y + kSlack;
}

engine::GameObject* PointerTapper::activeChild(engine::GameObject* root, std::string_view path) {
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    engine::GameObject* go = t ? t->gameObject() : nullptr;
    return go && go->activeInHierarchy() ? go : nullptr;
}

engine::GameObject* PointerTapper::findActive(std::string_view name) {
    engine::GameObject* go = engine::GameObject::find(std::string(name));
    return go && go->activeInHierarchy() ? go : nullptr;
}

}  // namespace vessim

namespace vessim {

void PointerSwipe::start(engine::Vector2 from, engine::Vector2 to) {
    from_ = from;
    to_ = to;
    frame_ = 0;
    active_ = true;
    engine::Input::feedPointerDown(from);
}

bool PointerSwipe::update() {
    if (!active_) return false;
    ++frame_;
    // Steps 1 to 40 move, 41 to 49 send nothing, 50 lifts and 141 ends the settling, still
    // returning true; the call after that returns false.
    if (frame_ <= kMoveFrames) {
        const float k = float(frame_) / float(kMoveFrames);
        engine::Input::feedPointerMove({from_.x + (to_.x - from_.x) * k, from_.y + (to_.y - from_.y) * k});
    } else if (frame_ == kMoveFrames + kHoldFrames) {
        engine::Input::feedPointerUp(to_);
    } else if (frame_ > kMoveFrames + kHoldFrames + kSettleFrames) {
        active_ = false;
    }
    return true;
}

void PointerSwipe::scrollTowards(const engine::GameObject* item, const engine::GameObject* view) {
    if (!item || !view) return;
    const auto [lo, hi] = screenBox(view);
    const engine::Vector2 middle{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    const float reach = (hi.y - lo.y) * 0.35f;
    // An item with a smaller y than the middle gives -1: in a view from y 0 to 1000 the finger
    // goes from 150 to 850.
    const float side = PointerTapper::screenCentre(item).y < middle.y ? -1.f : 1.f;
    start({middle.x, middle.y + side * reach}, {middle.x, middle.y - side * reach});
}

}  // namespace vessim
