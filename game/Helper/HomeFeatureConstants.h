#pragma once
// The fixed texts of the home-screen feature stores (missions, quests, workshop, rating): stored-
// preference keys, key formats, machine names and message formats. Each is defined once here;
// changing a key text orphans what players saved under it. A key prefix is followed by an
// enumeration value's name (and, where said, a separator and a number in decimal).
#include <string_view>

namespace HomeFeatureText {

// MissionHelper. Task progress: the prefix, the TaskType name, the separator and the day index;
// progress without a day: its own prefix and the TaskType name.
inline constexpr std::string_view KEY_MISSION_START = "mission_3day_start";
inline constexpr std::string_view KEY_MISSION_ELAPSED_OFFSET = "mission_3day_elapsed_offset";
inline constexpr std::string_view KEY_MISSION_PROGRESS_STATE = "mission_3day_progress_state";
inline constexpr std::string_view KEY_MISSION_TASK_PREFIX = "mission_task_";
inline constexpr std::string_view KEY_MISSION_TASK_NTL_PREFIX = "mission_task_ntl_";
inline constexpr std::string_view KEY_PART_SEPARATOR = "_";
inline constexpr std::string_view LOG_MISSION_DAY = "missions: the programme is now on day ";

// QuestHelper: the prefix, the TimedCycle name, the separator and the week stamp.
inline constexpr std::string_view KEY_QUEST_MILESTONE_PREFIX = "quest_milestone_";
inline constexpr std::string_view LOG_QUEST_NOT_READY = "quests: no reward to claim on row ";

// WorkshopHelper: the prefix followed by the machine's PackageRewardType name.
inline constexpr std::string_view KEY_WORKSHOP_LEVEL_PREFIX = "workshop_level_";
inline constexpr std::string_view KEY_WORKSHOP_UPGRADE_START_PREFIX = "workshop_upgrade_start_";
inline constexpr std::string_view WORKSHOP_NAME_GOLD = "Gold Mine";
inline constexpr std::string_view WORKSHOP_NAME_BLUEPRINT = "Blueprint Bench";
inline constexpr std::string_view WORKSHOP_NAME_GEM = "Gem Forge";

// RatingHelper.
inline constexpr std::string_view KEY_RATING_LAST_DAY = "rating_last_request_day";
inline constexpr std::string_view KEY_RATING_RATED = "rating_rated";

// UserHelper: the picture of a player who has none of their own.
inline constexpr std::string_view SPRITE_DEFAULT_AVATAR = "Icons/Survivor/Default";

}  // namespace HomeFeatureText
