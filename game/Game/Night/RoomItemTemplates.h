#pragma once
// The templates of the room items (one per kind and level, under the paths the resource loader
// names), the stickers of the user's room tiles, the markers of the tile effects and the effects
// shown at a room's door. The night scene's pools are made from these paths.
#include <string_view>

class RoomItemTemplates {
public:
    static constexpr std::string_view PATH_STICKER_BUILD = "RoomSticker/Build";
    static constexpr std::string_view PATH_STICKER_UPGRADE = "RoomSticker/Upgrade";
    // The child of a sticker that shows it and takes its clicks.
    static constexpr const char* STICKER_FACE = "Face";
    static constexpr std::string_view PATH_MARKER_SHOCK = "RoomFx/Shock";
    static constexpr std::string_view PATH_MARKER_VINE_LOCKING = "RoomFx/VineLocking";
    static constexpr std::string_view PATH_FX_PROTECT = "RoomFx/Protect";
    static constexpr std::string_view PATH_FX_REFRIG = "RoomFx/Refrig";
    static constexpr std::string_view PATH_FX_MIRROR = "RoomFx/Mirror";
    static constexpr std::string_view PATH_FX_POISONED = "RoomFx/Poisoned";
    static constexpr std::string_view PATH_FX_UPGRADE = "RoomFx/Upgrade";
    static constexpr std::string_view PATH_FX_DOOR_HIT = "RoomFx/DoorHit";
    static constexpr std::string_view PATH_FX_PROP_REPAIR = "RoomFx/PropRepair";

    // Sprites of this file's own entries (assets/sprites/night-items.json).
    static constexpr std::string_view SPRITE_STICKER_UPGRADE_LOCKED = "night/sticker/upgradeLocked";
    static constexpr std::string_view SPRITE_FX_SHOCK = "night/fx/shock";
    static constexpr std::string_view SPRITE_FX_VINE_LOCKING = "night/fx/vineLocking";
    static constexpr std::string_view SPRITE_FX_PROTECT = "night/fx/protect";
    static constexpr std::string_view SPRITE_FX_REFRIG = "night/fx/refrig";
    static constexpr std::string_view SPRITE_FX_MIRROR = "night/fx/mirror";
    static constexpr std::string_view SPRITE_FX_POISONED = "night/fx/poisoned";
    static constexpr std::string_view SPRITE_FX_UPGRADE = "night/fx/upgrade";
    static constexpr std::string_view SPRITE_FX_DOOR_HIT = "night/fx/doorHit";
    static constexpr std::string_view SPRITE_FX_PROP_REPAIR = "night/fx/propRepair";

    // Seconds a passing effect (upgrade, door hit, repair prop) shows before it goes back to its pool.
    static constexpr float FX_UPGRADE_SECONDS = 1.f;
    static constexpr float FX_DOOR_HIT_SECONDS = 0.3f;
    static constexpr float FX_PROP_REPAIR_SECONDS = 10.f;

    // Registers (again) every template above; a later call puts back any stand-in registered since.
    static void registerAll();
};
