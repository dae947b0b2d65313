#pragma once
// Builds a night's map object from its authored layout: the dark building with its corridors and
// walls (solid, tagged as walls), each room with its own floor tint, its area (a trigger tagged as a
// room), its tiles (a RoomTile each, the door tile showing the doorway), the light that shows it
// through the darkness once someone sleeps there, and its Room component with the authored fields set; the survivors' spawn point and the monsters' recovery spots (triggers
// tagged as recovery spots). Rooms and tiles run their own behaviour from there.
//
// The grid is centred on the world origin, as the night's path graph is, one world unit per cell.
#include <array>
#include <string_view>

#include "Records/VessimMapAsset.h"

class VessimMap;

class NightMapBuilder {
public:
    // Sprite names of the map's look (assets/sprites/night-map.json).
    static constexpr std::string_view SPRITE_TILE = "night/map/tile";
    static constexpr std::string_view SPRITE_DOORWAY = "night/map/doorway";
    static constexpr std::string_view SPRITE_BED_PLACE = "night/map/bedPlace";
    // A room someone sleeps in: a warm rim above the darkness, and a warm glow on its floor under
    // the items (over the items it would wash them out).
    static constexpr std::string_view SPRITE_ROOM_LIT_RIM = "night/mark/roomLitRim";
    static constexpr std::string_view SPRITE_ROOM_LIT_GLOW = "night/mark/roomLitGlow";
    // One floor tint per room, repeating after the last.
    static constexpr std::array<std::string_view, 8> SPRITE_ROOM_FLOORS{
        "night/map/roomFloor/0", "night/map/roomFloor/1", "night/map/roomFloor/2", "night/map/roomFloor/3",
        "night/map/roomFloor/4", "night/map/roomFloor/5", "night/map/roomFloor/6", "night/map/roomFloor/7"};

    // Drawing order of the map's layers, back to front; the items, survivors and monsters draw
    // above them from order 0 on.
    static constexpr int ORDER_BUILDING = -100;
    static constexpr int ORDER_CORRIDOR = -95;
    static constexpr int ORDER_ROOM_FLOOR = -90;
    static constexpr int ORDER_TILE = -85;
    static constexpr int ORDER_WALL = -80;
    static constexpr int ORDER_MARK = -75;
    // Above the night's darkness overlay (500).
    static constexpr int ORDER_ROOM_LOS = 505;
    static constexpr int ORDER_ROOM_GLOW = -88;
    // The building's frame around the grid, in cells.
    static constexpr float BUILDING_MARGIN = 0.5f;
    // The recovery spot's trigger radius, in cells.
    static constexpr float RECOVERY_SPOT_RADIUS = 0.5f;

    // The map object (a ReaperMap for the reaper map, which also carries `maxAiLevel`), created
    // active in the scene being built. The map is expected to have passed validateMap.
    static VessimMap* build(const VessimMapAsset& map, MapKind kind);

    static std::string_view roomFloorSprite(size_t roomIndex) {
        return SPRITE_ROOM_FLOORS[roomIndex % SPRITE_ROOM_FLOORS.size()];
    }
};
