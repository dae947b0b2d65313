#pragma once
// The fixed texts of the home-screen feature components (free diamonds, workshop tiles): ad item
// ids, toast messages and label formats. Each is defined once here.
#include <string_view>

namespace MetaText {

// Free diamonds.
inline constexpr std::string_view AD_ITEM_FREE_DIAMOND = "free_diamond";
inline constexpr std::string_view TEXT_NO_MORE_FREE_DIAMOND = "No more free diamonds today!";

// Workshop tiles: the headline is the machine's name and its level; the ad item id is this
// prefix followed by the machine's PackageRewardType name.
inline constexpr std::string_view FORMAT_WORKSHOP_HEADLINE = "{0} {1}";
inline constexpr std::string_view FORMAT_WORKSHOP_REQUIRED_DAY = "Reach a day past day {0} to upgrade";
inline constexpr std::string_view AD_ITEM_WORKSHOP_PREFIX = "workshop_";

inline constexpr float TOAST_SECONDS = 1.5f;

}  // namespace MetaText
