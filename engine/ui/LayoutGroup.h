#pragma once
// Layout groups place their active children (those not taken out by a LayoutElement): the row and
// the column (HorizontalOrVerticalLayoutGroup.h) and the grid (GridLayoutGroup.h) build on this
// base, which gathers the children and places them along an axis, inside the padding and by the
// child alignment. Children get top-left anchors; their positions and controlled sizes are set on
// every rebuild.
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElementSource.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public UIBehaviour, public LayoutElementSource, public LayoutController {
public:
    ~LayoutGroup() override;

    const RectOffset& padding() const { return padding_; }
    void setPadding(RectOffset p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor a) { childAlignment_ = a; }

    void calculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    bool isLayoutGroup() const override { return true; }

    // The children laid out by the last rebuild.
    const std::vector<RectTransform*>& rectChildren() const { return children_; }

protected:
    void onAttached() override;
    void setLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float startOffset(int axis, float requiredSpaceWithoutPadding) const;
    float alignmentOnAxis(int axis) const;
    // Places and sizes a child along one axis (top-left anchors).
    static void setChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scale = 1);
    // Places a child along one axis, keeping its size.
    static void placeChildAlongAxis(RectTransform* child, int axis, float pos, float scale = 1);
    // One axis of a vector: 0 is x, 1 is y.
    static float axisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
    static float axisOf(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }
    static void setAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

    std::vector<RectTransform*> children_;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

}  // namespace engine

// The groups and the content size fitter have headers of their own; they stay reachable through this one.
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
