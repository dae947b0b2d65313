#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Clamp as the layout rules use it: below lo gives lo, else above hi gives hi (even when hi < lo).
float clampLoFirst(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

float axisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float axisOf(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }
void setAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

// ---- LayoutGroup ----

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

float LayoutGroup::alignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = axisOf(rectTransform()->rect().size(), axis);
    return (axis == 0 ? padding_.left : padding_.top) + (available - required) * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scale) {
    if (!child) return;
    child->setAnchors({0, 1}, {0, 1});
    Vector2 sd = child->sizeDelta();
    setAxis(sd, axis, size);
    child->setSizeDelta(sd);
    Vector2 ap = child->anchoredPosition();
    const float pv = axisOf(child->pivot(), axis);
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

// ---- Horizontal and vertical ----

void HorizontalOrVerticalLayoutGroup::childSizes(RectTransform* child, int axis, float* min, float* preferred,
                                                 float* flexible) const {
    if (!control_[axis]) {
        *min = axisOf(child->sizeDelta(), axis);
        *preferred = *min;
        *flexible = 0;
    } else {
        *min = LayoutUtility::minSize(child, axis);
        *preferred = LayoutUtility::preferredSize(child, axis);
        *flexible = LayoutUtility::flexibleSize(child, axis);
    }
    if (forceExpand_[axis]) *flexible = std::max(*flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis, bool isVertical) {
    const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    const bool alongOther = isVertical ^ (axis == 1);
    for (RectTransform* child : children_) {
        float min, preferred, flexible;
        childSizes(child, axis, &min, &preferred, &flexible);
        if (useScale_[axis]) {
            const float s = axisOf(child->localScale(), axis);
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOther) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!alongOther && !children_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    setLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::setChildrenAlongAxis(int axis, bool isVertical) {
    const float size = axisOf(rectTransform()->rect().size(), axis);
    const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    const float align = alignmentOnAxis(axis);
    const bool alongOther = isVertical ^ (axis == 1);
    if (alongOther) {
        const float inner = size - pad;
        for (RectTransform* child : children_) {
            float min, preferred, flexible;
            childSizes(child, axis, &min, &preferred, &flexible);
            const float scale = useScale_[axis] ? axisOf(child->localScale(), axis) : 1.f;
            const float required = clampLoFirst(inner, min, flexible > 0 ? size : preferred);
            const float start = startOffset(axis, required * scale);
            if (control_[axis]) {
                setChildAlongAxis(child, axis, start, required, scale);
            } else {
                const float offsetInCell = (required - axisOf(child->sizeDelta(), axis)) * align;
                placeChildAlongAxis(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }
    const float totalMin = axis == 0 ? minWidth() : minHeight();
    const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float pos = axis == 0 ? padding().left : padding().top;
    float flexMultiplier = 0;
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        if (totalFlexible == 0) pos = startOffset(axis, totalPreferred - pad);
        else if (totalFlexible > 0) flexMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0;
    if (totalMin != totalPreferred) minMaxLerp = Mathf::clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (RectTransform* child : children_) {
        float min, preferred, flexible;
        childSizes(child, axis, &min, &preferred, &flexible);
        const float scale = useScale_[axis] ? axisOf(child->localScale(), axis) : 1.f;
        const float childSize = Mathf::lerp(min, preferred, minMaxLerp) + flexible * flexMultiplier;
        if (control_[axis]) {
            setChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - axisOf(child->sizeDelta(), axis)) * align;
            placeChildAlongAxis(child, axis, pos + offsetInCell, scale);
        }
        pos += childSize * scale + spacing_;
    }
}

void HorizontalLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0, false);
}
void HorizontalLayoutGroup::calculateLayoutInputVertical() { calcAlongAxis(1, false); }
void HorizontalLayoutGroup::setLayoutHorizontal() { setChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::setLayoutVertical() { setChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0, true);
}
void VerticalLayoutGroup::calculateLayoutInputVertical() { calcAlongAxis(1, true); }
void VerticalLayoutGroup::setLayoutHorizontal() { setChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::setLayoutVertical() { setChildrenAlongAxis(1, true); }

// ---- Grid ----

namespace {
int ceilDiv(int n, int d) { return d > 0 ? (n + d - 1) / d : n; }
// Cells that fit in `space` (at least one; a huge count when cells take no room).
int cellsThatFit(float space, float cell, float spacing) {
    if (cell + spacing <= 0) return std::numeric_limits<int>::max() / 4;
    const float n = std::floor((space + spacing + 0.001f) / (cell + spacing));
    if (!(n >= 1)) return 1;
    return n > 1e8f ? 100000000 : static_cast<int>(n);
}
}  // namespace

void GridLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    const int count = static_cast<int>(children_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = ceilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = padding().horizontal();
    setLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    const int count = static_cast<int>(children_.size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = ceilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const float width = rectTransform()->rect().width;
        const int perRow = cellsThatFit(width - padding().horizontal(), cellSize_.x, spacing_.x);
        minRows = ceilDiv(count, perRow);
    }
    const float space = padding().vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    setLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::setLayoutHorizontal() { setCellsAlongAxis(0); }
void GridLayoutGroup::setLayoutVertical() { setCellsAlongAxis(1); }

void GridLayoutGroup::setCellsAlongAxis(int axis) {
    const int count = static_cast<int>(children_.size());
    if (axis == 0) {
        // Sizes on the horizontal pass; positions (both axes) on the vertical one.
        for (RectTransform* c : children_) {
            c->setAnchors({0, 1}, {0, 1});
            c->setSizeDelta(cellSize_);
        }
        return;
    }
    if (count == 0) return;
    const Vector2 size = rectTransform()->rect().size();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) cellsY = ceilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = ceilDiv(count, cellsY);
    } else {
        cellsX = cellsThatFit(size.x - padding().horizontal(), cellSize_.x, spacing_.x);
        cellsY = cellsThatFit(size.y - padding().vertical(), cellSize_.y, spacing_.y);
    }
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == StartAxis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, ceilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, ceilDiv(count, perMainAxis));
    }
    perMainAxis = std::max(1, perMainAxis);
    const Vector2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                           static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    const Vector2 start{startOffset(0, required.x), startOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis_ == StartAxis::Horizontal) {
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* c = children_[static_cast<size_t>(i)];
        setChildAlongAxis(c, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(px), cellSize_.x, 1);
        setChildAlongAxis(c, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(py), cellSize_.y, 1);
    }
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::onAttached() {
    UIBehaviour::onAttached();
    layout_detail::addController(rectTransform(), this, this);
}

ContentSizeFitter::~ContentSizeFitter() { layout_detail::removeController(rectTransform(), this); }

void ContentSizeFitter::fitAlongAxis(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::minSize(rt, axis) : LayoutUtility::preferredSize(rt, axis);
    rt->setSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
