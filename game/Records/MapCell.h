#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

// A cell of a night map's grid.
struct MapCell {
    int32_t x = 0, y = 0;
    constexpr MapCell() = default;
    constexpr MapCell(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    constexpr MapCell operator+(MapCell o) const { return {x + o.x, y + o.y}; }
    constexpr MapCell operator-(MapCell o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const MapCell&) const = default;
};
// Authored as [x, y]; read only (the maps are authored, never written by the game).
void from_json(const nlohmann::json& j, MapCell& c);
