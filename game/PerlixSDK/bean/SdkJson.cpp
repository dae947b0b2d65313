/*
 * Supplies the non-template half of the record reader and writer: trimming, parsing, dumping and
 * the readers for single values. Each reader checks the JSON type, and the range where one
 * applies, before it assigns, so a refused value leaves the field untouched. Failures of parsing
 * and reading leave here as SdkRecordError, so callers need to catch one type only.
 */
#include "PerlixSDK/bean/SdkJson.h"
#include "PerlixSDK/bean/SdkRecordError.h"

#include <limits>

// The result is a view into the caller's text and must not outlive it.
std::string_view sdkTrimmed(std::string_view text) {
    constexpr const char* kSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    // For "  ab " first is 2 and last is 3, which gives a length of 2.
    return text.substr(first, last - first + 1);
}

bool sdkIsBlank(const SdkText& text) { return !text || sdkTrimmed(*text).empty(); }

namespace sdkjson {
namespace {

[[noreturn]] void wrongType(const nlohmann::ordered_json& j, const char* record, const char* name, const char* wanted) {
    throw SdkRecordError(std::string(record) + "." + name + ": expected " + wanted + ", found " + j.type_name());
}

[[noreturn]] void outOfRange(const nlohmann::ordered_json& j, const char* record, const char* name, const char* range) {
    throw SdkRecordError(std::string(record) + "." + name + ": " + j.dump() + " is outside the " + range + " range");
}

}  // namespace

nlohmann::ordered_json parse(const std::string& text, const char* what) {
    // The JSON reader takes a NUL byte for the end of the text, so "{...}<NUL><anything>" would read
    // as the object alone. JSON never holds a raw NUL: such a text is not JSON.
    if (text.find('\0') != std::string::npos)
        throw SdkRecordError(std::string(what) + ": not a JSON text (it holds a NUL byte)");
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Translates the library's exception, keeping its message, so that it does not escape past
        // handlers of SdkRecordError.
        throw SdkRecordError(std::string(what) + ": not a JSON text (" + e.what() + ")");
    }
}

std::string dump(const nlohmann::ordered_json& value) {
    // The indent of -1 keeps the text on one line. The library's default error handler would throw
    // on invalid UTF-8 instead of replacing it.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::ordered_json toJson(const SdkTextMap& map) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [key, value] : map) {
        // Null stays distinct from an empty text here, unlike in the record writer, which turns
        // null into "".
        if (value) j[key] = *value;
        else j[key] = nullptr;
    }
    return j;
}

void readMember(const nlohmann::ordered_json& j, const char* record, const char* name, bool& out) {
    if (!j.is_boolean()) wrongType(j, record, name, "a boolean");
    out = j.get<bool>();
}

void readMember(const nlohmann::ordered_json& j, const char* record, const char* name, int32_t& out) {
    // The library's is_number_integer is also true for unsigned values, so the unsigned case must
    // come first. Compared as uint64_t, 3000000000 exceeds 2147483647 and is refused rather than
    // wrapped to a negative number.
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) outOfRange(j, record, name, "32-bit");
        out = static_cast<int32_t>(v);
    } else if (j.is_number_integer()) {
        const auto v = j.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            outOfRange(j, record, name, "32-bit");
        out = static_cast<int32_t>(v);
    } else {
        // A number written with a fraction or exponent, such as 3.0, is held as floating point and
        // is refused here, even when its value is whole.
        wrongType(j, record, name, "an integer");
    }
}

void readMember(const nlohmann::ordered_json& j, const char* record, const char* name, int64_t& out) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        // 9223372036854775807 still fits; one more would turn negative in the cast.
        if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) outOfRange(j, record, name, "64-bit");
        out = static_cast<int64_t>(v);
    } else if (j.is_number_integer()) {
        out = j.get<int64_t>();
    } else {
        // The parser holds integers too large for its 64-bit types as floating point, so those are
        // reported as a wrong type, not as out of range.
        wrongType(j, record, name, "an integer");
    }
}

void readMember(const nlohmann::ordered_json& j, const char* record, const char* name, double& out) {
    // Integers pass as well, so a revenue of 1 reads as 1.0.
    if (!j.is_number()) wrongType(j, record, name, "a number");
    out = j.get<double>();
}

void readMember(const nlohmann::ordered_json& j, const char* record, const char* name, SdkText& out) {
    if (!j.is_string()) wrongType(j, record, name, "a text");
    // An empty JSON text becomes "", not null.
    out = j.get<std::string>();
}

}  // namespace sdkjson
