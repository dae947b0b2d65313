/*
 * Reports the space a grid of equal cells needs and places the children in it. Each calculate pass
 * turns the child count and the constraint into columns or rows, then into a length with padding
 * and spacing. The horizontal layout pass only sets anchors and sizes; the vertical one works out
 * the cell counts again from the real rectangle and sets both coordinates. All passes work on
 * children_, which the horizontal calculation must have brought up to date first.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int ceilDiv(int n, int d) { return d > 0 ? (n + d - 1) / d : n; }
// Cells that fit in `space` (at least one; a huge count when cells take no room).
int cellsThatFit(float space, float cell, float spacing) {
    // A quarter of the int range leaves room for the n + d - 1 in ceilDiv.
    if (cell + spacing <= 0) return std::numeric_limits<int>::max() / 4;
    // The last cell has no spacing after it, so one spacing is added to the space: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell
    // that just fits.
    const float n = std::floor((space + spacing + 0.001f) / (cell + spacing));
    // The negated test sends NaN here too.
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
        // A flexible grid prefers to be about square: 10 children ask for ceil(3.16) = 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = padding().horizontal();
    // Takes off the spacing after the last column: 3 columns of 100 with spacing 10 make 330 - 10
    // = 320, plus padding.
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
        // The row count follows from the current width, so the width must be settled before this
        // pass.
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
            // With both anchors on one point the anchor box is empty, so the size delta is the
            // whole size.
            c->setAnchors({0, 1}, {0, 1});
            c->setSizeDelta(cellSize_);
        }
        return;
    }
    if (count == 0) return;
    // A flexible grid needs the final width and height here.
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
    // The corner's number holds two choices: odd values start at the right, values from 2 up at
    // the bottom. LowerLeft = 2 gives cornerX 0 and cornerY 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == StartAxis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only the columns and rows in use, so that alignment moves the occupied block: 2
        // children with room for 5 columns give actualX = 2.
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
            // With 3 cells per row, child 4 goes to column 1, row 1.
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        // Mirrors the index within the used cells: with 3 columns, 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* c = children_[static_cast<size_t>(i)];
        setChildAlongAxis(c, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(px), cellSize_.x, 1);
        setChildAlongAxis(c, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(py), cellSize_.y, 1);
    }
}

}  // namespace engine
