/*
 * Plays a drag in steps after start(): update() moves the finger, holds it, lifts it and then only
 * waits, and has to be called each frame until it returns false.
 */
#include "Autoplay/PointerSwipe.h"

#include "Autoplay/PointerTapper.h"
#include "engine/input/Input.h"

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
    // Frame 20 of 40 puts the finger halfway; frames 41 to 49 feed nothing, the lift comes at 50
    // and the settling ends at 141.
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
    const auto [lo, hi] = PointerTapper::screenBox(view);
    const engine::Vector2 middle{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    const float reach = (hi.y - lo.y) * 0.35f;
    // A view from y 200 to 1000 has its middle at 600 and a reach of 280: for an item at 100 the
    // finger goes from 320 to 880.
    const float side = PointerTapper::screenCentre(item).y < middle.y ? -1.f : 1.f;
    start({middle.x, middle.y + side * reach}, {middle.x, middle.y - side * reach});
}

}  // namespace vessim
