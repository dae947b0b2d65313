#pragma once
// Pairs of values and a row-and-column cell index.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "Kestrum/Utility/UtilityConstants.h"

template <class T1, class T2>
class Pair {
public:
    T1 first{};
    T2 second{};
    Pair() = default;
    Pair(T1 a, T2 b) : first(std::move(a)), second(std::move(b)) {}
    // Compares values, not identity.
    bool isEqual(const Pair& another) const { return first == another.first && second == another.second; }
};

class PairInt : public Pair<int32_t, int32_t> {
public:
    PairInt() = default;
    PairInt(int32_t a, int32_t b) : Pair(a, b) {}
};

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
