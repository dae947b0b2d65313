/*
 * Keeps a UI element's rectangle, anchored position and local position in agreement. Changes to
 * anchors, pivot or size recompute the cached rectangle and pass down to the children, while a
 * local position set from outside is turned back into an anchored position. The flags writing_ and
 * synced_ and the value written_ tell the class's own writes from those of others.
 */
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Vector2 mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

Rect RectTransform::parentRect() const {
    if (const auto* p = RectTransform::cast(parent())) return p->rect();
    return {};
}

void RectTransform::refreshRect() {
    const Rect p = parentRect();
    // The anchor box plus sizeDelta: anchors 0 to 1 in a parent 200 wide with a sizeDelta of -20
    // give 180.
    const Vector2 size = mul(anchorMax_ - anchorMin_, p.size()) + sizeDelta_;
    // The origin is the pivot, so a pivot of 0.5 and a width of 180 start the rectangle at -90.
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchorReference(const Rect& p) const {
    const Vector2 at = anchorMin_ + mul(anchorMax_ - anchorMin_, pivot_);
    return p.min() + mul(at, p.size());
}

void RectTransform::applyLocalPosition() {
    const Vector2 xy = anchorReference(parentRect()) + anchoredPosition_;
    const Vector3 lp = localPosition();
    const Vector3 target{xy.x, xy.y, lp.z};
    if (target != lp) {
        // setLocalPosition may report back through onTransformChanged; the flag keeps that from
        // recomputing the anchored position from our own write.
        writing_ = true;
        setLocalPosition(target);
        writing_ = false;
    }
    written_ = target;
    synced_ = true;
}

void RectTransform::rectChanged() {
    // Must come first: the children read this rectangle through parentRect when they are placed.
    refreshRect();
    for (Transform* c : children()) {
        auto* rc = RectTransform::cast(c);
        if (!rc) continue;
        rc->applyLocalPosition();
        // Its own size follows ours only along stretched axes.
        if (rc->anchorMin_ != rc->anchorMax_) rc->rectChanged();
    }
}

void RectTransform::onTransformChanged() {
    if (writing_) return;
    const Vector3 lp = localPosition();
    // x and y are still what was last written, so something else changed, such as z. Leaving the
    // anchored position alone avoids rounding drift.
    if (synced_ && Vector2(lp) == Vector2(written_)) {
        written_ = lp;
        return;
    }
    anchoredPosition_ = Vector2(lp) - anchorReference(parentRect());
    written_ = lp;
    synced_ = true;
}

void RectTransform::onParentChanged(bool worldPositionStays) {
    // Keeping the world position: the anchored position follows the kept local position.
    // Without keeping it: the anchored position, anchors and size stay and the element moves.
    if (worldPositionStays) {
        anchoredPosition_ = Vector2(localPosition()) - anchorReference(parentRect());
        written_ = localPosition();
        synced_ = true;
    } else {
        applyLocalPosition();
    }
    // The new parent may have another size, which changes the size of a stretched element.
    rectChanged();
}

void RectTransform::setAnchorMin(Vector2 v) { setAnchors(v, anchorMax_); }
void RectTransform::setAnchorMax(Vector2 v) { setAnchors(anchorMin_, v); }

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    applyLocalPosition();
    rectChanged();
}

void RectTransform::setPivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    // The pivot moves the anchor reference point between stretched anchors, so the local position
    // is derived again before the rectangle and the children.
    applyLocalPosition();
    rectChanged();
}

void RectTransform::setAnchoredPosition(Vector2 v) {
    // Before the first sync an equal value must still go through, as the local position may not
    // match it yet.
    if (v == anchoredPosition_ && synced_) return;
    anchoredPosition_ = v;
    applyLocalPosition();
}

void RectTransform::setSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    // The local position stays: it places the pivot, which does not depend on the element's own
    // size.
    rectChanged();
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 p = parentRect().size();
    Vector2 sd = sizeDelta_;
    // Solves the size formula for sizeDelta: to be 150 wide between anchors 0 and 1 of a parent
    // 200 wide, it becomes -50.
    if (axis == Axis::Horizontal) sd.x = size - p.x * (anchorMax_.x - anchorMin_.x);
    else sd.y = size - p.y * (anchorMax_.y - anchorMin_.y);
    setSizeDelta(sd);
}

void RectTransform::getWorldCorners(Vector3 out[4]) const {
    const Rect r = rect();
    const Affine2D m = localToWorld();
    const float z = position().z;
    const Vector2 c[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) {
        const Vector2 w = m.apply(c[i]);
        out[i] = {w.x, w.y, z};
    }
}

bool RectTransform::containsWorldPoint(Vector2 world) const {
    return rect().contains(localToWorld().inverse().apply(world));
}

RectTransform* RectTransform::of(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = RectTransform::cast(go->transform())) return rt;
    auto* rt = go->replaceTransform<RectTransform>();
    // The replaced transform's local position is kept, and the anchored position is worked out
    // from it, so the object does not move.
    rt->anchoredPosition_ = Vector2(rt->localPosition()) - rt->anchorReference(rt->parentRect());
    rt->written_ = rt->localPosition();
    rt->synced_ = true;
    rt->rectChanged();
    return rt;
}

GameObject* createUiObject(std::string name, GameObject* parent) {
    GameObject* go = GameObject::create(std::move(name), parent);
    RectTransform::of(go);
    return go;
}

}  // namespace engine
