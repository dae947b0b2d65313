/*
 * Supplies what concrete layout groups share: collecting the children to lay out, storing the
 * totals reported to the parent, and turning offsets from the top-left corner into anchored
 * positions. The horizontal input step must run first, since it fills the child list.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

void LayoutGroup::onAttached() {
    UIBehaviour::onAttached();
    layout_detail::addElement(rectTransform(), this, this);
    layout_detail::addController(rectTransform(), this, this);
}

LayoutGroup::~LayoutGroup() {
    layout_detail::removeElement(rectTransform(), this);
    layout_detail::removeController(rectTransform(), this);
}

void LayoutGroup::calculateLayoutInputHorizontal() {
    // Rebuilt from scratch on each pass; the pointers are not owned, and inactive, dying or
    // ignored children drop out here.
    children_.clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    for (Transform* t : rt->children()) {
        auto* c = RectTransform::cast(t);
        if (!c || !c->gameObject()->activeInHierarchy() || c->isDestroying()) continue;
        if (LayoutUtility::ignoresLayout(c)) continue;
        children_.push_back(c);
    }
}

void LayoutGroup::setLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// Gives 0, 0.5 or 1 from the anchor's number, columns first: 5 gives 5 % 3 = 2, so 1 across, and 5
// / 3 = 1, so 0.5 down.
float LayoutGroup::alignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = axisOf(rectTransform()->rect().size(), axis);
    // Free space is shared out by the alignment: width 200, paddings of 10 and content of 100
    // leave 80, so centred content starts at 10 + 40 = 50.
    return (axis == 0 ? padding_.left : padding_.top) + (available - required) * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scale) {
    if (!child) return;
    // With both anchors in one point, sizeDelta is the plain size, so this must come before the
    // size is written.
    child->setAnchors({0, 1}, {0, 1});
    Vector2 sd = child->sizeDelta();
    setAxis(sd, axis, size);
    child->setSizeDelta(sd);
    Vector2 ap = child->anchoredPosition();
    const float pv = axisOf(child->pivot(), axis);
    // Positions count down from the top while y points up, hence the minus signs. With pos 10,
    // size 40, pivot 0.5 and scale 1, x becomes 30 and y becomes -30.
    setAxis(ap, axis, axis == 0 ? pos + size * pv * scale : -pos - size * (1 - pv) * scale);
    child->setAnchoredPosition(ap);
}

void LayoutGroup::placeChildAlongAxis(RectTransform* child, int axis, float pos, float scale) {
    if (!child) return;
    child->setAnchors({0, 1}, {0, 1});
    Vector2 ap = child->anchoredPosition();
    const float size = axisOf(child->sizeDelta(), axis);
    const float pv = axisOf(child->pivot(), axis);
    setAxis(ap, axis, axis == 0 ? pos + size * pv * scale : -pos - size * (1 - pv) * scale);
    child->setAnchoredPosition(ap);
}

}  // namespace engine
