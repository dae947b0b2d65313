#pragma once
// An analytics event that the game fills and the bridge sends to the SDK's third-party trackers,
// as the JSON text of ToDictionary.
#include <optional>
#include <string>
#include <string_view>

#include "PerlixSDK/PerlixSDKConstants.h"
#include "PerlixSDK/bean/SdkJson.h"

class CustomEvent {
public:
    SdkText eventName = std::string(PerlixSDKConstants::kDefaultText);
    SdkText eventTag = std::string(PerlixSDKConstants::kDefaultText);
    SdkAnyMap partnerParameter;   // null: none
    SdkAnyMap callbackParameter;  // null: none
    SdkAnyMap revenue;            // null: none
    SdkText callbackId;
    SdkAnyMap logs;               // null: none

    // The map the bridge sends, in this order: the event name, tag and callback id when they are
    // not blank; the partner parameters, callback parameters and revenue when they are set; then
    // the logs. For the numeric tags (kNumericLogTags) the logs go as a copy in which a text under
    // kLogsNumericKey becomes its number; a text that is not a finite number in the invariant
    // syntax ("3.5", "-2", "1e3"; no group separators) is logged and left out of the copy.
    SdkAnyMap ToDictionary() const;
    std::string ToJson() const;

    static bool isNumericLogTag(const SdkText& tag);
    // The whole trimmed text as a finite number in the invariant syntax; none otherwise.
    static std::optional<double> parseInvariantNumber(std::string_view text);
};
