#pragma once
// The fixed texts of the counters, fitters and tutorials of the UI framework: log messages and
// formats. Each is defined once here.
#include <string_view>

namespace UiFrameworkText {

// SafeArea: the error is followed by the object's name; the log line takes the name, the safe
// rectangle (x, y, width, height) and the screen's width and height.
inline constexpr std::string_view SAFE_AREA_NO_RECT = "SafeArea needs a rectangle transform and removes its object: ";
inline constexpr std::string_view FORMAT_SAFE_AREA_APPLIED =
    "SafeArea {0}: x={1}, y={2}, w={3}, h={4} on a {5}x{6} screen";

}  // namespace UiFrameworkText
