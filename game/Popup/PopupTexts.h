#pragma once
// The fixed texts of the popup windows of this folder: template texts and the names of the actions
// their buttons call. Each is defined once here.
#include <string_view>

namespace PopupText {

// PopupClaimReward.
inline constexpr std::string_view CLAIM_TITLE = "Reward";
inline constexpr std::string_view CLAIM_BUTTON = "Claim";
inline constexpr std::string_view CLAIM_AMOUNT_PREFIX = "x";
inline constexpr std::string_view ACTION_CLAIM_REWARD = "PopupClaimReward.onClick";

}  // namespace PopupText
