#pragma once
// The night HUD's own fixed texts (formats, terms, ids, template paths), each defined once.
#include <string_view>

namespace HudTexts {

// The preparation countdown.
inline constexpr std::string_view FORMAT_COOLDOWN = "The night begins in {0}";
// Minutes and seconds to dawn.
inline constexpr std::string_view FORMAT_DAWN_TIMER = "{0:00}:{1:00}";
// Monster toasts. The level is written into the upgrade term's value.
inline constexpr std::string_view TERM_BOSS_ESCAPE = "sr_escaped";
inline constexpr std::string_view TERM_BOSS_UPGRADE = "sr_level_up";
inline constexpr std::string_view TERM_BOSS_SKILL = "sr_use_skill";
inline constexpr std::string_view FORMAT_BOSS_LEVEL = "{0}";
// The endless door bar.
inline constexpr std::string_view FORMAT_DOOR_PERCENT = "{0}%";
// What the shield's rewarded ad pays for.
inline constexpr std::string_view AD_ITEM_PROP_SHIELD = "prop_shield";

// Captions drawn on the pieces.
inline constexpr std::string_view CAPTION_REPAIR = "Repair";
inline constexpr std::string_view CAPTION_SHIELD = "Shield";
inline constexpr std::string_view CAPTION_STUN = "Stun";
inline constexpr std::string_view CAPTION_AD = "AD";
inline constexpr std::string_view CAPTION_PROFILE = "ID";
inline constexpr std::string_view CAPTION_MAIN_PLAYER = "YOU";
inline constexpr std::string_view CAPTION_KILLED = "X";
inline constexpr std::string_view CAPTION_DOOR = "Door";

// Templates the HUD builds from.
inline constexpr std::string_view PATH_INFORM_TOAST = "Hud/InformToast";
inline constexpr std::string_view PATH_PLAYER_SHORTCUT = "Hud/PlayerShortcut";
inline constexpr std::string_view PATH_FLY_GOLD = "Hud/FlyGold";
inline constexpr std::string_view PATH_FLY_ENERGY = "Hud/FlyEnergy";
inline constexpr std::string_view PATH_FLY_BOSS_PIECE = "Hud/FlyBossPiece";

// Sprites of the HUD (assets/sprites/hud.json).
inline constexpr std::string_view SPRITE_PANEL = "hud/panel";
inline constexpr std::string_view SPRITE_ICON_GOLD = "hud/iconGold";
inline constexpr std::string_view SPRITE_ICON_ENERGY = "hud/iconEnergy";
inline constexpr std::string_view SPRITE_ICON_BOSS_PIECE = "hud/iconBossPiece";
inline constexpr std::string_view SPRITE_PROP_REPAIR = "hud/propRepair";
inline constexpr std::string_view SPRITE_PROP_SHIELD = "hud/propShield";
inline constexpr std::string_view SPRITE_PROP_STUN = "hud/propStun";
inline constexpr std::string_view SPRITE_PROP_COOLDOWN = "hud/propCooldown";
inline constexpr std::string_view SPRITE_AD_MARK = "hud/adMark";
inline constexpr std::string_view SPRITE_SHORTCUT_BACK = "hud/shortcutBack";
// A red frame with a claw badge: the hero icon stays readable through the blink.
inline constexpr std::string_view SPRITE_SHORTCUT_HIT = "night/mark/shortcutHit";
inline constexpr std::string_view SPRITE_SHORTCUT_KILLED = "hud/shortcutKilled";
inline constexpr std::string_view SPRITE_SHORTCUT_MAIN = "hud/shortcutMain";
inline constexpr std::string_view SPRITE_TOAST = "hud/toast";
inline constexpr std::string_view SPRITE_BAR_BACK = "hud/barBack";
inline constexpr std::string_view SPRITE_BAR_DOOR = "hud/barDoor";

}  // namespace HudTexts
