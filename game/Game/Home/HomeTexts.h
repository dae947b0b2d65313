#pragma once
// The home screen's player-facing texts: each is a localisation term with the English wording the
// screen shows while the term files lack it. Values fill the {[VALUE]}, {[VALUE2]} ... places.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Helper/GameMode.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupTexts.h"

using HomeTerm = TextTerm;

namespace HomeTexts {

inline constexpr HomeTerm UNLOCK_PAGE_DAY{"home_unlock_page_day", "Clear day {[VALUE]} to unlock"};
inline constexpr HomeTerm UNLOCK_PAGE_NIGHT{"home_unlock_page_night", "Clear night {[VALUE]} to unlock"};
inline constexpr HomeTerm UNLOCK_PAGE_BOTH{"home_unlock_page_both", "Clear day {[VALUE]} and night {[VALUE2]} to unlock"};
inline constexpr HomeTerm STAGE_TITLE_DAY{"home_stage_title_day", "Day {[VALUE]}"};
inline constexpr HomeTerm STAGE_TITLE_NIGHT{"home_stage_title_night", "Night {[VALUE]}"};
inline constexpr HomeTerm CLEAR_FIRST_DAY{"home_clear_first_day", "Clear day {[VALUE]} first"};
inline constexpr HomeTerm CLEAR_FIRST_NIGHT{"home_clear_first_night", "Clear night {[VALUE]} first"};
inline constexpr HomeTerm PLAYERS_SURVIVED{"home_players_survived", "{[VALUE]} players survived"};
inline constexpr HomeTerm RETAINED_PERCENT{"home_retained_percent", "Best: {[VALUE]}"};
inline constexpr HomeTerm NOT_ENOUGH_STAMINA{"home_not_enough_stamina", "Not enough stamina"};
inline constexpr HomeTerm RAID_DESCRIPTION{"home_raid_description", "Raid rewards"};

// Formats, not terms.
inline constexpr std::string_view FORMAT_STAGE_HIGHLIGHT = "<color=#F2C94C>{0}</color>";
inline constexpr std::string_view FORMAT_STAMINA_COST = "-{0}";
inline constexpr std::string_view FORMAT_PERCENT = "{0}%";
inline constexpr std::string_view FORMAT_RAID_AD_ITEM = "raid_{0}_{1}";
inline constexpr std::string_view FORMAT_SUPPORT_ID = "ID {0}";

// The term's text in the current language (English wording when no term file has it), filled.
inline std::string text(const HomeTerm& term, const std::vector<std::string>& values = {}) {
    return PopupKit::termText(term, values);
}

// The stage-title term of a mode with the stage number.
inline std::string stageTitle(GameMode mode, int32_t stageNumber) {
    return text(mode == GameMode::Day ? STAGE_TITLE_DAY : STAGE_TITLE_NIGHT, {std::to_string(stageNumber)});
}
// The clear-this-stage-first term of a mode with the number of the stage to clear.
inline std::string clearStageFirst(GameMode mode, int32_t stageNumber) {
    return text(mode == GameMode::Day ? CLEAR_FIRST_DAY : CLEAR_FIRST_NIGHT, {std::to_string(stageNumber)});
}

}  // namespace HomeTexts
