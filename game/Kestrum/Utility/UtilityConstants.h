#pragma once
// The fixed texts of the shared utilities: number and time formats, suffixes, separators and messages.
// Each is defined here once.
#include <string_view>

namespace UtilityConstants {

// Amount shortening: one placeholder for the already formatted number.
inline constexpr std::string_view FORMAT_BILLIONS = "{0}B";
inline constexpr std::string_view FORMAT_MILLIONS = "{0}M";
inline constexpr std::string_view FORMAT_THOUSANDS = "{0}K";
// formatNumber: whole numbers with group separators.
inline constexpr std::string_view FORMAT_NUMBER = "{0:N0}";

// Timers.
inline constexpr std::string_view TIMER_NEGATIVE = "--:--:--";
inline constexpr std::string_view TIMER_CLOCK = "{0:00}:{1:00}:{2:00}";   // hours, minutes, seconds
inline constexpr std::string_view TIMER_DAYS = "{0}d {1:00}h {2:00}m";     // days, hours, minutes
inline constexpr std::string_view TIMER_HOURS = "{0:00}:{1:00}:{2:00}";   // default of formatTimerHours
inline constexpr std::string_view TIMER_MINUTES = "{0:00}:{1:00}";        // default of formatTimerMins

// Texts and bytes.
inline constexpr std::string_view FORMAT_CUT = "{0}...";
inline constexpr std::string_view FORMAT_HEX_BYTE = "{0:X2}";
inline constexpr std::string_view URL_REPLACE_FROM = "+";
inline constexpr std::string_view URL_REPLACE_TO = "%20";
inline constexpr std::string_view HEX_SEPARATOR = " ";
inline constexpr std::string_view LOG_HEX_INPUT = "hex text in: ";
inline constexpr std::string_view LOG_HEX_CLEANED = "hex text cleaned: ";
inline constexpr std::string_view LOG_HEX_BYTES = " bytes: ";

// The fixed culture: invariant number conventions ("," groups, "." decimals).
inline constexpr std::string_view CULTURE_NAME = "invariant";

// Screen amounts (prefix, number, suffix).
inline constexpr std::string_view SUFFIX_BILLIONS = "B";
inline constexpr std::string_view SUFFIX_MILLIONS = "M";
inline constexpr std::string_view SUFFIX_THOUSANDS = "K";
inline constexpr std::string_view SUFFIX_PLAIN = "";
inline constexpr std::string_view FORMAT_NUMBER_LONG = "{0}{1:#,##0}{2}";
inline constexpr std::string_view FORMAT_NUMBER_DOUBLE = "{0}{1:#,##0.##}{2}";
inline constexpr std::string_view FORMAT_LEVEL = "Lv.{0}";
inline constexpr std::string_view FORMAT_RELATIVE_PRICE = "<color={0}>{1}</color>/{2}";  // style, owned, price
inline constexpr std::string_view STYLE_PRICE_SHORT = "#FF5050";
inline constexpr std::string_view STYLE_PRICE_NORMAL = "#FFFFFF";

// Cell index text: (row,col).
inline constexpr std::string_view ROW_COL_OPEN = "(";
inline constexpr std::string_view ROW_COL_SEPARATOR = ",";
inline constexpr std::string_view ROW_COL_CLOSE = ")";

// Messages.
inline constexpr std::string_view MOVE_TESTING_ARRIVED = "move test: the mover reached its destination";

// Stored date-and-time texts of the fixed culture, to the second.
inline constexpr std::string_view DATE_TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";

}  // namespace UtilityConstants
