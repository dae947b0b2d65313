#pragma once
// The fixed texts of the popup windows of this folder: template texts and the names of the actions
// their buttons call. Each is defined once here.
#include <string_view>

// A player-facing text: a localisation term with the English wording a window shows while the term
// files lack it (PopupKit::termText reads it).
struct TextTerm {
    std::string_view key;
    std::string_view english;
};

namespace PopupText {

// PopupClaimReward.
inline constexpr std::string_view CLAIM_TITLE = "Reward";
inline constexpr std::string_view CLAIM_BUTTON = "Claim";
inline constexpr std::string_view CLAIM_AMOUNT_PREFIX = "x";
inline constexpr std::string_view ACTION_CLAIM_REWARD = "PopupClaimReward.onClick";

// PopupNickName.
inline constexpr TextTerm NICKNAME_INVALID{"home_nickname_invalid", "3 to 20 letters or digits, please"};
inline constexpr TextTerm NICKNAME_RULE{"home_nickname_rule", "3 to 20 letters or digits, any alphabet"};
inline constexpr TextTerm NICKNAME_HINT{"home_nickname_hint", "Type your name"};

// PopupValuePack and the shop tiles.
inline constexpr TextTerm VALUE_PACK_DESCRIPTION{"home_value_pack_description", "Value pack"};
inline constexpr TextTerm PRICE_AD{"home_price_ad", "Free (ad)"};

}  // namespace PopupText
