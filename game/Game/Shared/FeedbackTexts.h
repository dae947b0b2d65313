#pragma once
// The fixed texts of the floating feedback, the in-run counters and the novice guide: number
// formats, the stored key of the guide's progress and the analytics texts of its rewards. Each is
// defined once here; changing the key orphans what players saved under it.
#include <string_view>

namespace FeedbackText {

// Counters: plain below their threshold, shortened ("1.23M") from it on, with the same number format.
inline constexpr std::string_view FORMAT_AMOUNT = "#,##0.##";
// A collected amount or a score: one argument, the number.
inline constexpr std::string_view FORMAT_COLLECTED_AMOUNT = "+{0}";
// Used as both prefix and suffix around the numbers of scores and hit points.
inline constexpr std::string_view NUMBER_AFFIX = "";
// The number of a missed hit.
inline constexpr std::string_view TEXT_MISS = "MISS";
// Floating hit points: the prefix, then the number.
inline constexpr std::string_view FORMAT_FLOATING_HP = "{0}{1}";

// UiNoviceGuide: the stored index of the task shown, and its analytics gain record.
inline constexpr std::string_view KEY_NOVICE_TASK_INDEX = "novice_guide_task_index";
inline constexpr std::string_view ANALYTICS_CURRENCY_DIAMOND = "Diamond";
inline constexpr std::string_view ANALYTICS_NOVICE_ITEM_TYPE = "novice_guide";
inline constexpr std::string_view ANALYTICS_NOVICE_ITEM_ID = "novice_task";

}  // namespace FeedbackText
