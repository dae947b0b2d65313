/*
 * Holds the day mode's wording as compile-time strings, where {0} and {1} mark slots for values:
 * FORMAT_LEVEL filled with 3 and 10 reads "Lv. 3/10".
 */
#pragma once
// The day's texts, each defined once.
namespace DayTexts {
inline constexpr const char* FORMAT_LEVEL = "Lv. {0}/{1}";
inline constexpr const char* FORMAT_STAGE = "Day {0}";
inline constexpr const char* FORMAT_SPEED_LOCKED = "Clear day {0} to speed up";
inline constexpr const char* QUIT_TITLE = "Give up?";
inline constexpr const char* QUIT_CONTENT = "The run ends as a loss.";
inline constexpr const char* QUIT_LEFT = "Give up";
inline constexpr const char* QUIT_RIGHT = "Keep fighting";
inline constexpr const char* FORMAT_ALARM = "{0}";
}  // namespace DayTexts
