#pragma once
// A layout group that places its active children in cells of one size, filled from a start corner
// along a start axis, with a fixed column or row count or as many as fit.
#include "engine/ui/LayoutGroup.h"

namespace engine {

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

}  // namespace engine
