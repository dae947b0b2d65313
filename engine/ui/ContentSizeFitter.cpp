/*
 * Registers itself as a layout controller and, when layout calls it, resizes its own rectangle one
 * axis at a time.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::onAttached() {
    UIBehaviour::onAttached();
    layout_detail::addController(rectTransform(), this, this);
}

// Undoes the registration made in onAttached().
ContentSizeFitter::~ContentSizeFitter() { layout_detail::removeController(rectTransform(), this); }

void ContentSizeFitter::fitAlongAxis(int axis) {
    RectTransform* rt = rectTransform();
    // An unconstrained axis keeps the size it has.
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::minSize(rt, axis) : LayoutUtility::preferredSize(rt, axis);
    rt->setSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
