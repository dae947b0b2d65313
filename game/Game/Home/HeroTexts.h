#pragma once
// The fixed texts of the hero page and the hero and monster cards: terms with their English
// wording (filled through HomeTexts::text), formats, the stored key of the hero tab's seen flag and
// the analytics names of a hero purchase.
#include <string_view>

#include "Game/Home/HomeTexts.h"

namespace HeroTexts {

inline constexpr HomeTerm TAB_GEM{"hero_tab_gem", "Gems"};
inline constexpr HomeTerm TAB_HERO{"hero_tab_hero", "Heroes"};
inline constexpr HomeTerm FORMATION{"hero_formation", "Plan {[VALUE]}"};
inline constexpr HomeTerm ATTRIBUTE{"hero_attribute", "Attributes"};
inline constexpr HomeTerm SELECT{"hero_select", "Select"};
inline constexpr HomeTerm SELECTED{"hero_selected", "In use"};
inline constexpr HomeTerm SIGN_IN{"hero_sign_in", "Sign-in gift"};
inline constexpr HomeTerm POWER_TITLE{"hero_power_title", "Power"};
inline constexpr HomeTerm POWER_DAY{"hero_power_day", "Gear power bonus by day: {[VALUE]}"};
inline constexpr HomeTerm POWER_NIGHT{"hero_power_night", "Gear power bonus at night: {[VALUE]}"};
inline constexpr HomeTerm PIECES_TITLE{"hero_pieces_title", "Reaper pieces"};
inline constexpr HomeTerm PIECE_DEATH{"hero_piece_death", "Death reaper"};
inline constexpr HomeTerm PIECE_NURSE{"hero_piece_nurse", "Nurse reaper"};
inline constexpr HomeTerm PIECE_PLANT{"hero_piece_plant", "Plant reaper"};

// Formats, not terms.
inline constexpr std::string_view FORMAT_PRICE_DIAMOND = "{0}";
inline constexpr std::string_view FORMAT_PERCENT = "{0:0.#}%";
inline constexpr std::string_view FORMAT_PIECE_COUNT = "x{0}";
inline constexpr std::string_view FORMAT_POWER_POINT = "{0}";

// The plain stored flag: 1 once the hero tab has been opened.
inline constexpr std::string_view KEY_HERO_TAB_SEEN = "lobby_hero_tab_seen";

inline constexpr std::string_view ANALYTICS_ITEM_TYPE = "hero";
inline constexpr std::string_view FORMAT_ANALYTICS_ITEM_ID = "hero_{0}";

}  // namespace HeroTexts
