#pragma once
// The fixed texts of the stores in Helper/: stored-preference keys, display names and message
// formats. Each is defined once here; changing a key text orphans what players saved under it.
#include <string_view>

namespace HelperText {

// GameSetting
inline constexpr std::string_view KEY_SOUND_FX = "setting_sound_fx";
inline constexpr std::string_view KEY_MUSIC = "setting_music";
inline constexpr std::string_view KEY_VIBRATION = "setting_vibration";
inline constexpr std::string_view KEY_SESSION_COUNT = "setting_session_count";
inline constexpr std::string_view KEY_SUPPORT_UUID = "setting_support_uuid";
inline constexpr std::string_view KEY_PRESENTED_TUTORIAL = "setting_presented_tutorial";

// Currency stores on ResourceHelper: the key is this prefix followed by the store's type name.
inline constexpr std::string_view KEY_RESOURCE_PREFIX = "resource_";
inline constexpr std::string_view RESOURCE_DEFAULT_NAME = "resource";
inline constexpr std::string_view FORMAT_INSUFFICIENT = "Not enough {0}!";
inline constexpr float INSUFFICIENT_TOAST_SECONDS = 1.5f;

inline constexpr std::string_view NAME_DIAMOND = "Diamonds";
inline constexpr std::string_view NAME_GOLD = "Gold";
inline constexpr std::string_view NAME_CRYSTAL = "Crystals";
inline constexpr std::string_view NAME_SOUL_STONE = "Soul Stones";
inline constexpr std::string_view NAME_REFINING_STONE = "Refining Stones";
inline constexpr std::string_view NAME_FREE_AD_TICKET = "Free-Ad Tickets";
inline constexpr std::string_view NAME_MAGIC_BOOK = "Magic Book Points";

// Stores beside the base.
inline constexpr std::string_view KEY_BISCUITS = "biscuits";
inline constexpr std::string_view FORMAT_KEY_BLUEPRINT = "blueprint_";  // followed by the GearType name

// ClientUser; the experience key is shared with the Brakkan level store through ClientUser.
inline constexpr std::string_view KEY_USER_NAME = "user_name";
inline constexpr std::string_view KEY_USER_XP = "user_xp";
inline constexpr std::string_view DEFAULT_USER_NAME = "Survivor";

// DateTimeHelper; the same three keys serve OnlineTimeHelper.
inline constexpr std::string_view KEY_LAST_ONLINE_DATE = "online_last_date";
inline constexpr std::string_view KEY_ONLINE_TIME_IN_DAY = "online_time_in_day";
inline constexpr std::string_view KEY_SIGNED_DAY = "online_signed_day";

// Minor stores.
inline constexpr std::string_view KEY_COINS = "coins";
inline constexpr std::string_view KEY_WINNING_STREAK_PVP = "highscore_streak_pvp";
inline constexpr std::string_view KEY_BEST_ROUND_PARTY1 = "highscore_round_party1";
inline constexpr std::string_view KEY_SKIN_ID = "skin_id";

// LocalizationHelper: values filled into a term are named VALUE, VALUE2, VALUE3, ...
inline constexpr std::string_view LOCALIZED_VALUE_PREFIX = "VALUE";

}  // namespace HelperText
