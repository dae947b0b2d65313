#pragma once
// A row-and-column cell index of a grid stored row by row.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

class PairRowCol {
public:
    int32_t row = 0;
    int32_t col = 0;
    PairRowCol() = default;
    PairRowCol(int32_t row_, int32_t col_) : row(row_), col(col_) {}
    PairRowCol& set(int32_t row_, int32_t col_) {
        row = row_;
        col = col_;
        return *this;
    }
    // A sizeX of 0 has no cells: the index is left unchanged and the call reports it.
    PairRowCol& fromMatrixIndex(int32_t index, int32_t sizeX);
    std::string ToString() const;
};

inline void from_json(const nlohmann::json& j, PairRowCol& v) {
    v.row = j.value("row", 0);
    v.col = j.value("col", 0);
}
inline void to_json(nlohmann::json& j, const PairRowCol& v) { j = {{"row", v.row}, {"col", v.col}}; }
