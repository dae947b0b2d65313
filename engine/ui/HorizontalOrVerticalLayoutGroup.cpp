/*
 * Measures and places children one after another along a main axis and side by side across it.
 * calcAlongAxis gathers minimum, preferred and flexible totals, and setChildrenAlongAxis reads the
 * main-axis totals back to share out the real size, so measuring must come first. Both take each
 * child's figures from childSizes; if they used different figures, the children would no longer
 * add up to the totals.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Clamp as the layout rules use it: below lo gives lo, else above hi gives hi (even when hi < lo).
float clampLoFirst(float v, float lo, float hi) {
    // The minimum wins a conflict: v 50, lo 80, hi 60 gives 80. std::clamp is undefined when hi is
    // below lo.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::childSizes(RectTransform* child, int axis, float* min, float* preferred,
                                                 float* flexible) const {
    // A child whose size is not controlled offers its current size as both minimum and preferred.
    if (!control_[axis]) {
        *min = axisOf(child->sizeDelta(), axis);
        *preferred = *min;
        *flexible = 0;
    } else {
        *min = LayoutUtility::minSize(child, axis);
        *preferred = LayoutUtility::preferredSize(child, axis);
        *flexible = LayoutUtility::flexibleSize(child, axis);
    }
    // This applies to uncontrolled children too: their cell grows while they keep their own size.
    if (forceExpand_[axis]) *flexible = std::max(*flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::calcAlongAxis(int axis, bool isVertical) {
    const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True when the axis runs across the line of children: height for a row, width for a column.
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
    // The loop adds a spacing after each child; the last one is taken off here, so 3 children with
    // spacing 10 count 20, not 30.
    if (!alongOther && !children_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps preferred at or above minimum, which the interpolation in setChildrenAlongAxis relies
    // on.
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
            // With inner 200, minimum 50 and preferred 120, a rigid child gets 120 and a flexible
            // one 200. A minimum above the inner space still wins, and the child overflows.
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
        // With nothing flexible, the surplus only shifts the whole line by its alignment.
        // Otherwise it is split by weight: 60 left over and a total of 3 give 20 per unit.
        if (totalFlexible == 0) pos = startOffset(axis, totalPreferred - pad);
        else if (totalFlexible > 0) flexMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0;
    // Between the two totals every child grows by the same fraction: minimum 100, preferred 300
    // and size 200 give 0.5. Equal totals skip the division by zero.
    if (totalMin != totalPreferred) minMaxLerp = Mathf::clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (RectTransform* child : children_) {
        float min, preferred, flexible;
        childSizes(child, axis, &min, &preferred, &flexible);
        const float scale = useScale_[axis] ? axisOf(child->localScale(), axis) : 1.f;
        const float childSize = Mathf::lerp(min, preferred, minMaxLerp) + flexible * flexMultiplier;
        if (control_[axis]) {
            setChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            // The uncontrolled child keeps its size, so alignment places it within its larger or
            // smaller cell.
            const float offsetInCell = (childSize - axisOf(child->sizeDelta(), axis)) * align;
            placeChildAlongAxis(child, axis, pos + offsetInCell, scale);
        }
        // Steps by the scaled size, since that is the room the child takes up.
        pos += childSize * scale + spacing_;
    }
}

}  // namespace engine
