#pragma once
// The sprite names a night is drawn with (entries of assets/sprites.json): the dark building, its
// walls and floors, doors and beds, survivors by hero, reapers by kind (the steered one larger),
// items by type and the level mark of upgradable items.
#include <cstdint>
#include <string>
#include <string_view>

#include "Records/RoomItemType.h"
#include "Kestrum/Utility/EnumNames.h"

class NightSprites {
public:
    static constexpr std::string_view BUILDING = "night/building";
    static constexpr std::string_view WALL = "night/wall";
    static constexpr std::string_view CORRIDOR = "night/corridor";
    static constexpr std::string_view ROOM_FLOOR = "night/roomFloor";
    static constexpr std::string_view SPAWN_POINT = "night/spawnPoint";
    static constexpr std::string_view RECOVERY_SPOT = "night/recoverySpot";
    static constexpr std::string_view DOOR = "night/door";
    static constexpr std::string_view DOOR_OPEN = "night/doorOpen";
    static constexpr std::string_view BED = "night/bed";
    static constexpr std::string_view STICKER_BUILD = "night/sticker/build";
    static constexpr std::string_view STICKER_UPGRADE = "night/sticker/upgrade";

    static std::string survivor(int32_t heroId) { return "night/survivor/" + std::to_string(heroId); }
    // The reaper the user steers is drawn larger than the ones that hunt on their own.
    static std::string reaper(int32_t bossId, bool isSteered = false) {
        return std::string(isSteered ? "night/reaperMain/" : "night/reaper/") + std::to_string(bossId);
    }
    static std::string item(RoomItemType type) { return "night/item/" + std::string(enumName(type)); }
    static std::string levelMark(int32_t level) { return "night/item/level/" + std::to_string(level); }
};
