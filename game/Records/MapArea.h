#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

#include "Records/MapCell.h"

// A rectangle of cells.
struct MapArea {
    int32_t x = 0, y = 0, width = 0, height = 0;
    // Summed wide, so that no authored number overflows.
    bool contains(MapCell c) const {
        return c.x >= x && c.y >= y && c.x < int64_t{x} + width && c.y < int64_t{y} + height;
    }
    bool operator==(const MapArea&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MapArea, x, y, width, height)
