#pragma once
// The common base of the row and the column (HorizontalLayoutGroup, VerticalLayoutGroup): they
// place their active children one after another, with padding, spacing and child alignment; with
// childControlWidth/Height they size the children from their reported sizes (minimum, then preferred, then flexible shares of the
// space left), with childForceExpand they give every child a flexible share.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s) { spacing_ = s; }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void setChildForceExpandWidth(bool on) { forceExpand_[0] = on; }
    void setChildForceExpandHeight(bool on) { forceExpand_[1] = on; }
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    void setChildControlWidth(bool on) { control_[0] = on; }
    void setChildControlHeight(bool on) { control_[1] = on; }
    bool childScaleWidth() const { return useScale_[0]; }
    bool childScaleHeight() const { return useScale_[1]; }
    void setChildScaleWidth(bool on) { useScale_[0] = on; }
    void setChildScaleHeight(bool on) { useScale_[1] = on; }

protected:
    void calcAlongAxis(int axis, bool isVertical);
    void setChildrenAlongAxis(int axis, bool isVertical);

private:
    void childSizes(RectTransform* child, int axis, float* min, float* preferred, float* flexible) const;
    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool useScale_[2] = {false, false};
};

}  // namespace engine

// The row and the column have headers of their own; they stay reachable through this one.
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
