#pragma once
// The templates of the currency counters and of the reward icons that fly into them. A counter is
// a dark pill with the currency's icon (where the icons land), the balance, and a plus badge on the
// counters whose tap opens something; the whole pill is its button.
#include <string_view>

namespace ResourceTemplates {

inline constexpr std::string_view PATH_ICON_DIAMOND = "UI/ResourceIcon/Diamond";
inline constexpr std::string_view PATH_ICON_GOLD = "UI/ResourceIcon/Gold";
inline constexpr std::string_view PATH_ICON_CRYSTAL = "UI/ResourceIcon/Crystal";

inline constexpr std::string_view PATH_COUNTER_DIAMOND = "UI/Counter/Diamond";
inline constexpr std::string_view PATH_COUNTER_GOLD = "UI/Counter/Gold";
inline constexpr std::string_view PATH_COUNTER_CRYSTAL = "UI/Counter/Crystal";
inline constexpr std::string_view PATH_COUNTER_FREE_AD_TICKET = "UI/Counter/FreeAdTicket";
inline constexpr std::string_view PATH_COUNTER_MAGIC_BOOK = "UI/Counter/MagicBook";
inline constexpr std::string_view PATH_COUNTER_REFINING_STONE = "UI/Counter/RefiningStone";
inline constexpr std::string_view PATH_COUNTER_SOUL_STONE = "UI/Counter/SoulStone";
inline constexpr std::string_view PATH_COUNTER_STAMINA = "UI/Counter/Stamina";

// Once per process; a second call does nothing.
void registerAll();

}  // namespace ResourceTemplates
