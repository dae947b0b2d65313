/*
 * Turns an event into the ordered JSON map that is sent, and that map into text. Blank texts and
 * null values are left out; for a numeric tag the logs are rebuilt entry by entry, with
 * parseInvariantNumber converting the one text that must go as a number.
 */
#include "PerlixSDK/bean/CustomEvent.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

bool CustomEvent::isNumericLogTag(const SdkText& tag) {
    if (!tag) return false;
    for (const char* t : PerlixSDKConstants::kNumericLogTags)
        if (*tag == t) return true;
    return false;
}

std::optional<double> CustomEvent::parseInvariantNumber(std::string_view text) {
    std::string_view s = sdkTrimmed(text);
    // A leading plus sign is part of the invariant syntax; from_chars takes only the minus.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    // A lone "+" is not stripped above and is refused by from_chars, as is "+-3", whose plus stays
    // in place.
    if (s.empty()) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // The whole text must be used up: "1,000" stops at the comma and gives none. A value too large
    // for a double, such as "1e999", fails through ec.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    // from_chars also accepts "inf" and "nan", which JSON cannot write as numbers.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

SdkAnyMap CustomEvent::ToDictionary() const {
    using namespace PerlixSDKConstants;
    SdkAnyMap map = SdkAnyMap::object();
    if (!sdkIsBlank(eventName)) map[kEventNameKey] = *eventName;
    if (!sdkIsBlank(eventTag)) map[kEventTagKey] = *eventTag;
    if (!sdkIsBlank(callbackId)) map[kCallbackIdKey] = *callbackId;
    if (!partnerParameter.is_null()) map[kPartnerParameterKey] = partnerParameter;
    if (!callbackParameter.is_null()) map[kCallbackParameterKey] = callbackParameter;
    if (!revenue.is_null()) map[kRevenueKey] = revenue;
    if (logs.is_null()) return map;
    // Logs that are not an object have no entries to convert by key, so they go unchanged even for
    // a numeric tag.
    if (!isNumericLogTag(eventTag) || !logs.is_object()) {
        map[kLogsKey] = logs;
        return map;
    }
    SdkAnyMap copy = SdkAnyMap::object();
    for (const auto& [key, value] : logs.items()) {
        // A value that is already a number is copied as it is; only a text is parsed.
        if (key != kLogsNumericKey || !value.is_string()) {
            copy[key] = value;
            continue;
        }
        const auto& text = value.get_ref<const std::string&>();
        if (const auto number = parseInvariantNumber(text)) {
            copy[key] = *number;
        } else {
            // Dereferencing eventTag is valid here, because isNumericLogTag is false for a null
            // tag.
            engine::Log::error(std::string("CustomEvent: the ") + kLogsNumericKey + " \"" + text + "\" of tag \"" +
                               *eventTag + "\" is not a number; it is left out");
        }
    }
    map[kLogsKey] = std::move(copy);
    return map;
}

std::string CustomEvent::ToJson() const { return sdkjson::dump(ToDictionary()); }
