/*
 * Reads a cell from a two-element array, x first; other shapes throw.
 */
#include "Records/MapCell.h"

void from_json(const nlohmann::json& j, MapCell& c) {
    if (!j.is_array() || j.size() != 2)
        throw nlohmann::json::type_error::create(302, "a cell is written [x, y]", &j);
    c.x = j[0].get<int32_t>();
    c.y = j[1].get<int32_t>();
}
