#pragma once
// The fixed texts of the progress stores (timed rewards, stamina, stages, pass, raids, heroes,
// talents, reapers, achievements, package flags): stored-preference keys, key formats, messages and
// the game database's path. Each is defined once here; changing a key text orphans what players
// saved under it. A key format is completed with an enumeration value's name or an id in decimal.
#include <string_view>

namespace ProgressText {

// Game database record under the asset root.
inline constexpr std::string_view PATH_GAME_DATABASE = "Data/PersistenceAsset";

// TimedRewardHelper: followed by the TimedRewardId name ("Stamina").
inline constexpr std::string_view KEY_TIMED_STAMP_PREFIX = "timed_stamp_";
inline constexpr std::string_view KEY_TIMED_COUNT_PREFIX = "timed_count_";

// StaminaHelper.
inline constexpr std::string_view KEY_STAMINA = "stamina";
inline constexpr std::string_view TEXT_NOT_ENOUGH_STAMINA = "Not enough stamina!";
inline constexpr float TOAST_SECONDS = 1.5f;

// StageHelper; per-stage keys are the prefix, the stage index (and chest index), then the GameMode name.
inline constexpr std::string_view KEY_REACHED_DAY = "stage_reached_day";
inline constexpr std::string_view KEY_REACHED_NIGHT = "stage_reached_night";
inline constexpr std::string_view KEY_SELECTING_DAY = "stage_selecting_day";
inline constexpr std::string_view KEY_SELECTING_NIGHT = "stage_selecting_night";
inline constexpr std::string_view KEY_SELECTING_MODE = "stage_selecting_mode";
inline constexpr std::string_view KEY_RETAINED_PREFIX = "stage_retained_";
inline constexpr std::string_view KEY_CHEST_PREFIX = "stage_chest_";
inline constexpr std::string_view KEY_DEFENSE_TIME_PREFIX = "stage_defense_time_";
inline constexpr std::string_view KEY_PART_SEPARATOR = "_";

// SurvivalPassHelper.
inline constexpr std::string_view KEY_PASS_SPENT_STAMINA = "pass_spent_stamina";
inline constexpr std::string_view KEY_PASS_LAST_FREE = "pass_last_claimed_free";
inline constexpr std::string_view KEY_PASS_LAST_VIP = "pass_last_claimed_vip";
inline constexpr std::string_view KEY_PASS_LAST_PREMIUM = "pass_last_claimed_premium";
inline constexpr std::string_view KEY_PASS_VIP_UNLOCKED = "profile_pass_vip";
inline constexpr std::string_view KEY_PASS_PREMIUM_UNLOCKED = "profile_pass_premium";

// RampartHelper.
inline constexpr std::string_view KEY_RAMPART_LEVEL = "rampart_level";

// HeroHelper and CharacterHelperTd; owned flags are the prefix followed by the id.
inline constexpr std::string_view KEY_HERO_CURRENT = "hero_current";
inline constexpr std::string_view KEY_HERO_OWNED_PREFIX = "hero_owned_";
inline constexpr std::string_view KEY_TD_CHARACTER_CURRENT = "td_character_current";
inline constexpr std::string_view KEY_TD_CHARACTER_OWNED_PREFIX = "td_character_owned_";

// Character names, ids 1 to 7, then the name of any other id. They are localisation terms and the
// `character` value of analytics events, so they never change once shipped.
inline constexpr std::string_view CHARACTER_NAMES[] = {"Merchant", "Carpenter", "Miner",   "Banker",
                                                       "Priest",   "Engineer",  "Pyro"};
inline constexpr std::string_view CHARACTER_NAME_OTHER = "Stranger";
// Descriptions of the tower-defence characters: this prefix followed by the id.
inline constexpr std::string_view TERM_TD_CHARACTER_DESCRIPTION_PREFIX = "td_character_desc_";

// Talent stores; owned flags are the prefix followed by the talent id.
inline constexpr std::string_view KEY_TALENT_NIGHT_PREFIX = "talent_night_owned_";
inline constexpr std::string_view KEY_TALENT_TD_PREFIX = "talent_td_owned_";
// Talent descriptions: this prefix followed by the PlayerBuffType name; the tower-defence
// refrigerator has a term of its own.
inline constexpr std::string_view TERM_TALENT_PREFIX = "talent_desc_";
inline constexpr std::string_view TERM_TALENT_REFRIG_TD = "talent_desc_RefrigRate_td";

// BossHelper and BossPieceHelper.
inline constexpr std::string_view KEY_BOSS_CURRENT = "reaper_current";
inline constexpr std::string_view KEY_PIECES_DEATH = "reaper_pieces_death";
inline constexpr std::string_view KEY_PIECES_PLANT = "reaper_pieces_plant";
inline constexpr std::string_view KEY_PIECES_NURSE = "reaper_pieces_nurse";

// AchievementHelper: followed by the AchievementId name.
inline constexpr std::string_view KEY_ACHIEVEMENT_STEP_PREFIX = "achievement_step_";
inline constexpr std::string_view KEY_ACHIEVEMENT_CLAIMED_PREFIX = "achievement_claimed_";
inline constexpr std::string_view KEY_ACHIEVEMENT_HERO_COUNT_TAKEN = "achievement_hero_count_taken";

// ProductPackageHelper: followed by the PackageType name.
inline constexpr std::string_view KEY_PASS_ACTIVE_PREFIX = "package_pass_active_";
inline constexpr std::string_view KEY_PASS_START_PREFIX = "package_pass_start_";
inline constexpr std::string_view KEY_ADS_REMOVED = "profile_ads_removed";

}  // namespace ProgressText
