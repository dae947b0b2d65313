/*
 * Keeps the whole grid in one vector and sends both forms of at through index, which checks the
 * cell before computing its position.
 */
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A rectangular grid of rows x cols cells, row by row.
template <class T>
class Array2D {
public:
    Array2D() = default;
    // Negative sizes become 0. The cell count reads rows_ and cols_, so they must stay declared
    // before cells_.
    Array2D(int32_t rows, int32_t cols, const T& fill = T{})
        : rows_(rows < 0 ? 0 : rows), cols_(cols < 0 ? 0 : cols),
          cells_(static_cast<size_t>(rows_) * static_cast<size_t>(cols_), fill) {}
    int32_t rows() const { return rows_; }
    int32_t cols() const { return cols_; }
    T& at(int32_t row, int32_t col) { return cells_.at(index(row, col)); }
    const T& at(int32_t row, int32_t col) const { return cells_.at(index(row, col)); }

private:
    size_t index(int32_t row, int32_t col) const {
        // The column needs its own check: with 4 columns, (0, 4) would otherwise reach (1, 0).
        if (row < 0 || col < 0 || row >= rows_ || col >= cols_)
            throw std::out_of_range("Array2D: cell (" + std::to_string(row) + ", " + std::to_string(col) + ") is outside");
        // With 4 columns, cell (2, 1) is element 9.
        return static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col);
    }
    int32_t rows_ = 0, cols_ = 0;
    std::vector<T> cells_;
};
