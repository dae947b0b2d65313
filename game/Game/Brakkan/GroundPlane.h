#pragma once
// One 20 x 20 tile of the endless ground, placed by its cell.
#include <cstdint>
#include <utility>

#include "engine/core/Core.h"

class GroundPlane : public engine::Behaviour {
public:
    std::pair<int32_t, int32_t> indexPosition() const { return index_; }
    void placeAtCell(int32_t i, int32_t j);
    const char* typeName() const override { return "GroundPlane"; }

private:
    std::pair<int32_t, int32_t> index_{0, 0};
};
