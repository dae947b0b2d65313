#pragma once
// Layout groups place their active children (those not taken out by a LayoutElement):
//   HorizontalLayoutGroup / VerticalLayoutGroup  in a row or a column, with padding, spacing and
//       child alignment; with childControlWidth/Height they size the children from their
//       reported sizes (minimum, then preferred, then flexible shares of the space left), with
//       childForceExpand they give every child a flexible share
//   GridLayoutGroup  in cells of one size, filled from a start corner along a start axis, with a
//       fixed column or row count or as many as fit
// Children get top-left anchors; their positions and controlled sizes are set on every rebuild.
#include <vector>

#include "engine/ui/Layout.h"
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

    std::vector<RectTransform*> children_;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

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

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;
    const char* typeName() const override { return "HorizontalLayoutGroup"; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;
    const char* typeName() const override { return "VerticalLayoutGroup"; }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 s) { cellSize_ = s; }
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 s) { spacing_ = s; }
    Corner startCorner() const { return startCorner_; }
    void setStartCorner(Corner c) { startCorner_ = c; }
    StartAxis startAxis() const { return startAxis_; }
    void setStartAxis(StartAxis a) { startAxis_ = a; }
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint c) { constraint_ = c; }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void setConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;
    const char* typeName() const override { return "GridLayoutGroup"; }

private:
    void setCellsAlongAxis(int axis);
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

// Sizes its own rectangle to its content's minimum or preferred size, per axis.
class ContentSizeFitter : public UIBehaviour, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    ~ContentSizeFitter() override;

    FitMode horizontalFit() const { return fit_[0]; }
    FitMode verticalFit() const { return fit_[1]; }
    void setHorizontalFit(FitMode m) { fit_[0] = m; }
    void setVerticalFit(FitMode m) { fit_[1] = m; }

    void setLayoutHorizontal() override { fitAlongAxis(0); }
    void setLayoutVertical() override { fitAlongAxis(1); }
    bool controlsSelf() const override { return true; }
    const char* typeName() const override { return "ContentSizeFitter"; }

protected:
    void onAttached() override;

private:
    void fitAlongAxis(int axis);
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
