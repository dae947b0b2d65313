/*
 * Keeps one number, offset_, the focused position in entries, and derives each box's entry, place
 * and visibility from it in arrange(). A drag changes offset_ directly; its release starts a
 * glide, the glide turns into an ease towards a whole entry, and endMovement() finishes the ease
 * and emits the signal. selectContentId() joins that path at the ease, or goes straight to the
 * end. update() advances the glide and the ease on unscaled time, so they run on while the game's
 * time is scaled.
 */
#include "engine/ui/CircularScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kDeceleration = 0.135f;  // part of the glide's speed kept after one second
constexpr float kSettleSpeed = 1.5f;     // entries per second below which the glide settles
constexpr float kSelectDuration = 0.3f;

// Starts fast and slows into the target: at half the time, t = 0.5, it has covered 1 - 0.125 =
// 0.875 of the way.
float easeOutCubic(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}

}  // namespace

// Vertical is negated because ids grow downwards while y grows upwards.
float CircularScrollList::along(Vector2 v) const { return direction_ == Direction::Horizontal ? v.x : -v.y; }

// C++ `%` keeps the sign of the dividend, so a negative remainder is lifted: with 5 entries, -1
// becomes 4 and 7 becomes 2.
int CircularScrollList::wrap(int id) const {
    if (count_ <= 0) return 0;
    const int m = id % count_;
    return m < 0 ? m + count_ : m;
}

// A looping list's offset is left unbounded while it moves; endMovement() brings it back into
// range.
float CircularScrollList::clampOffset(float o) const {
    if (loop_ || count_ <= 0) return o;
    return Mathf::clamp(o, 0.f, static_cast<float>(count_ - 1));
}

void CircularScrollList::setBoxes(const std::vector<CircularListBox*>& boxes) {
    boxes_.clear();
    for (CircularListBox* b : boxes) {
        // Null entries are dropped, so the remaining boxes close up and their index in boxes_
        // decides their slots.
        if (!b) continue;
        b->list_ = this;
        b->contentId_ = -1;
        b->lastRatio_ = 2;
        if (b->transform()->parent() != transform()) b->transform()->setParent(transform(), false);
        boxes_.emplace_back(b);
    }
    arrange(true);
}

void CircularScrollList::setContent(int count, int focusedId) {
    count_ = count < 0 ? 0 : count;
    offset_ = count_ > 0 ? static_cast<float>(std::clamp(focusedId, 0, count_ - 1)) : 0.f;
    velocity_ = 0;
    dragging_ = gliding_ = easing_ = false;
    // Forgetting the ids makes arrange() call updateDisplayContent even on boxes whose id stays
    // the same, since the data behind it may be new.
    for (auto& b : boxes_)
        if (CircularListBox* box = b.get()) box->contentId_ = -1;
    arrange(true);
}

int CircularScrollList::focusingContentId() const {
    if (count_ <= 0) return -1;
    // lround takes halves away from zero: 2.5 focuses entry 3.
    const int i = static_cast<int>(std::lround(offset_));
    return loop_ ? wrap(i) : std::clamp(i, 0, count_ - 1);
}

CircularListBox* CircularScrollList::focusingBox() const {
    const int id = focusingContentId();
    CircularListBox* best = nullptr;
    float bestDist = 1e30f;
    for (const auto& b : boxes_) {
        CircularListBox* box = b.get();
        // A hidden box keeps its last id, so it must not count. With fewer entries than boxes, a
        // looping list shows one entry in several boxes, and the one nearest the centre wins.
        if (!box || box->contentId_ != id || !box->gameObject()->activeSelf()) continue;
        const float d = std::fabs(box->lastRatio_);
        if (d < bestDist) {
            best = box;
            bestDist = d;
        }
    }
    return best;
}

void CircularScrollList::arrange(bool force) {
    // Without `force` only a changed offset does any work; a new spacing, direction or loop
    // setting shows at the next placement.
    if (!force && offset_ == arrangedOffset_) return;
    arrangedOffset_ = offset_;
    const int n = static_cast<int>(boxes_.size());
    if (n == 0) return;
    const float half = static_cast<float>(n) / 2;
    // With 5 boxes and offset 7, boxes 0 to 4 take slots 5 to 9. At offset 8, box 0 jumps to slot
    // 10 and the others stay, so one box changes its entry per step.
    for (int b = 0; b < n; ++b) {
        CircularListBox* box = boxes_[static_cast<size_t>(b)].get();
        if (!box) continue;
        // The slot of this box nearest the focus: boxes take turns, so the n of them cover the
        // n slots around it.
        const int slot = b + n * static_cast<int>(std::lround((offset_ - static_cast<float>(b)) / static_cast<float>(n)));
        const bool inRange = count_ > 0 && (loop_ || (slot >= 0 && slot < count_));
        if (box->gameObject()->activeSelf() != inRange) box->gameObject()->setActive(inRange);
        if (!inRange) continue;
        const int id = loop_ ? wrap(slot) : slot;
        // The content is updated before onBoxMoved, so a box hears its place with its new entry
        // already set.
        if (id != box->contentId_) {
            box->contentId_ = id;
            box->updateDisplayContent(id);
        }
        const float d = (static_cast<float>(slot) - offset_) * spacing_;
        if (RectTransform* rt = box->rectTransform())
            rt->setAnchoredPosition(direction_ == Direction::Horizontal ? Vector2{d, 0} : Vector2{0, -d});
        const float ratio = Mathf::clamp((static_cast<float>(slot) - offset_) / half, -1.f, 1.f);
        if (force || ratio != box->lastRatio_) {
            box->lastRatio_ = ratio;
            box->onBoxMoved(ratio);
        }
    }
}

void CircularScrollList::endMovement() {
    gliding_ = easing_ = false;
    velocity_ = 0;
    if (count_ <= 0) return;
    // A looping offset may have run past the ends; this brings it back to 0 .. count - 1. The
    // focused entry can land in another box: with 7 entries and 5 boxes, box 2 shows entry 0 at
    // offset 7, box 0 at offset 0.
    offset_ = static_cast<float>(loop_ ? wrap(static_cast<int>(std::lround(offset_))) : focusingContentId());
    arrange(true);
    // Emitted last, so listeners find the list at rest and the boxes placed.
    onMovementEnded_.emit(focusingContentId());
}

void CircularScrollList::selectContentId(int id, bool animated) {
    if (count_ <= 0 || id < 0 || id >= count_) return;
    const float nearest = std::round(offset_);
    // Already resting on this entry: nothing moves and no signal is sent.
    if (!isMoving() && focusingContentId() == id && std::fabs(offset_ - nearest) < 1e-4f) return;
    float target = static_cast<float>(id);
    if (loop_) {
        // The shorter way round.
        int d = wrap(id - static_cast<int>(nearest));
        // With 10 entries, going from 1 to 9 gives d = 8, above 5, so it becomes -2 and the target
        // is -1, which endMovement() wraps to 9.
        if (d > count_ / 2) d -= count_;
        target = nearest + static_cast<float>(d);
    }
    // Clearing dragging_ takes the list from the finger: the rest of that drag is ignored by
    // onDrag and onEndDrag.
    dragging_ = gliding_ = false;
    velocity_ = 0;
    if (!animated) {
        offset_ = target;
        endMovement();
        return;
    }
    easing_ = true;
    easeFrom_ = offset_;
    easeTo_ = target;
    easeTime_ = 0;
    easeDuration_ = kSelectDuration;
}

void CircularScrollList::onBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    dragging_ = true;
    gliding_ = easing_ = false;
    velocity_ = 0;
    // The drag is measured from here, not from the press, so the distance spent on the drag
    // threshold does not make the list jump.
    Canvas::screenPointToLocalPointInRectangle(rectTransform(), e.position, e.pressEventCamera(), &lastLocal_);
}

void CircularScrollList::onDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled()) return;
    Vector2 local;
    if (!Canvas::screenPointToLocalPointInRectangle(rectTransform(), e.position, e.pressEventCamera(), &local)) return;
    // Dragging left or up raises the offset: 100 units left at spacing 200 is a step of +0.5.
    const float step = -along(local - lastLocal_) / spacing_;
    lastLocal_ = local;
    offset_ = clampOffset(offset_ + step);
    const float dt = Time::unscaledDeltaTime();
    // Smooths the speed over about a tenth of a second, so one uneven frame does not decide the
    // glide; a frame of 0.1 s or more replaces it outright.
    if (dt > 0) velocity_ = Mathf::lerpUnclamped(velocity_, step / dt, std::min(1.f, dt * 10));
    arrange(false);
}

void CircularScrollList::onEndDrag(PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    // Even a release at rest goes through the glide: the next update() finds the speed too low and
    // starts settling.
    gliding_ = true;
}

void CircularScrollList::update() {
    const float dt = Time::unscaledDeltaTime();
    if (gliding_) {
        // The power of dt makes the slowdown independent of the frame rate: half a second keeps
        // about 0.37 of the speed, however many frames it takes.
        velocity_ *= std::pow(kDeceleration, dt);
        const float before = offset_;
        offset_ = clampOffset(offset_ + velocity_ * dt);
        if (offset_ == before && velocity_ != 0) velocity_ = 0;  // stopped at an end
        if (std::fabs(velocity_) < kSettleSpeed) {
            gliding_ = false;
            easing_ = true;
            easeFrom_ = offset_;
            // An offset of 3.6 eases to 4.
            easeTo_ = std::round(offset_);
            easeTime_ = 0;
            easeDuration_ = 0.25f;
        }
    } else if (easing_) {
        easeTime_ += dt;
        const float t = easeDuration_ > 0 ? Mathf::clamp01(easeTime_ / easeDuration_) : 1.f;
        offset_ = Mathf::lerpUnclamped(easeFrom_, easeTo_, easeOutCubic(t));
        if (t >= 1) {
            // Sets the exact end, free of the interpolation's rounding.
            offset_ = easeTo_;
            endMovement();
            return;
        }
    }
    arrange(false);
}

}  // namespace engine
