/*
 * Converts a flat cell index into a row and column, and formats the pair as text.
 */
#include "Kestrum/Utility/PairRowCol.h"

#include "Kestrum/Utility/UtilityConstants.h"
#include "engine/core/Log.h"

PairRowCol& PairRowCol::fromMatrixIndex(int32_t index, int32_t sizeX) {
    // INT32_MIN / -1 does not fit in int32_t, so it is refused like a zero width.
    if (sizeX == 0 || (sizeX == -1 && index == INT32_MIN)) {
        engine::Log::error("PairRowCol.fromMatrixIndex: a row width of " + std::to_string(sizeX) + " cannot index cells");
        return *this;
    }
    // Index 7 with width 3 gives row 2, column 1.
    row = index / sizeX;
    col = index - row * sizeX;
    return *this;
}

std::string PairRowCol::ToString() const {
    return std::string(UtilityConstants::ROW_COL_OPEN) + std::to_string(row) +
           std::string(UtilityConstants::ROW_COL_SEPARATOR) + std::to_string(col) +
           std::string(UtilityConstants::ROW_COL_CLOSE);
}
