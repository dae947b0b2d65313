#pragma once
// The Brakkan mode's own fixed texts: preference keys, resource paths and the names of its
// templates and actions.
#include <string_view>

namespace SvvText {
inline constexpr std::string_view KEY_THEME_ID = "svv_theme_id";
inline constexpr std::string_view KEY_THEME_UNLOCKED_PREFIX = "svv_theme_unlocked_";
inline constexpr std::string_view KEY_TALENT_PREFIX = "svv_talent_";
// The diamonds of a result not yet taken: credited once, at the next start when the run was cut off.
inline constexpr std::string_view KEY_PENDING_REWARD = "svv_pending_reward";

inline constexpr std::string_view PATH_SURVIVOR_ASSET = "Survivor/AssetHolderSurvivor";
inline constexpr std::string_view PATH_TALENTS = "Survivor/TalentSvv";

// Beside the HUD's thin bar that fills with the run's time up to its length, where the run is won.
inline constexpr std::string_view TEXT_TIME_BAR = "Time to win";
}  // namespace SvvText

// Physics layers of a run. Only monster-hero, monster-weapon and pickup zone-pickable meet.
namespace SvvLayer {
inline constexpr int MONSTER = 20;
inline constexpr int HERO = 21;
inline constexpr int PICKUP_ZONE = 22;
inline constexpr int PICKABLE = 23;
inline constexpr int WEAPON = 24;
// Sets the collision matrix of these layers.
void apply();
}  // namespace SvvLayer
