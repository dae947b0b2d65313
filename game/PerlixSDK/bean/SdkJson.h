#pragma once
// How the SDK's answers become records, and records become JSON.
//
// Each record lists its fields once, in declaration order, in a static `fields(self, visit)`:
//     static void fields(auto& self, auto& v) { v("isSuccess", self.isSuccess); v("msg", self.msg); }
// and the reader and the writer below walk that list. The reading rules:
//   - an absent or empty text gives no record (not an error);
//   - anything else must be one JSON object (white space alone, invalid JSON, an array or a plain
//     value are errors);
//   - a missing member leaves its field at the default; members we do not know are ignored;
//   - a member of the wrong type, a null member, or an integer outside its field's range is an
//     error, so nobody ever receives a record that was read only in part;
//   - 64-bit integers are read exactly (also above 2^53).
// Every reading error raises SdkRecordError naming the record and the member.
//
// The writer writes every field in order; a text that is null is written as an empty text.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include "PerlixSDK/bean/SdkRecordError.h"

// A text of the SDK's interface: it may be null (std::nullopt), which is not the same as "".
using SdkText = std::optional<std::string>;
// A map from text to text whose values may be null; keeps the order its entries were added in.
using SdkTextMap = nlohmann::ordered_map<std::string, SdkText>;
// A map from text to any value: a JSON object in insertion order. A null JSON value stands for
// "no map".
using SdkAnyMap = nlohmann::ordered_json;

// A text with the white space at both ends cut off (ASCII white space, as the SDK writes it).
std::string_view sdkTrimmed(std::string_view text);
// Null, empty or white space only.
bool sdkIsBlank(const SdkText& text);

namespace sdkjson {

// Parses one JSON text; a text that is not JSON raises SdkRecordError naming `what`.
nlohmann::ordered_json parse(const std::string& text, const char* what);
// JSON text of a value; invalid UTF-8 in its texts is replaced rather than refused.
std::string dump(const nlohmann::ordered_json& value);
// An SdkTextMap as a JSON object (null values as JSON null).
nlohmann::ordered_json toJson(const SdkTextMap& map);

// Member readers: each raises SdkRecordError naming `record`.`name` on a wrong type or range.
void readMember(const nlohmann::ordered_json& j, const char* record, const char* name, bool& out);
void readMember(const nlohmann::ordered_json& j, const char* record, const char* name, int32_t& out);
void readMember(const nlohmann::ordered_json& j, const char* record, const char* name, int64_t& out);
void readMember(const nlohmann::ordered_json& j, const char* record, const char* name, double& out);
void readMember(const nlohmann::ordered_json& j, const char* record, const char* name, SdkText& out);

template <class T>
concept SdkRecord = requires(T& t) {
    { T::typeName } -> std::convertible_to<const char*>;
};

template <SdkRecord T>
void readObject(const nlohmann::ordered_json& j, T& out);

template <SdkRecord T>
void readMember(const nlohmann::ordered_json& j, const char* record, const char* name, T& out) {
    if (!j.is_object())
        throw SdkRecordError(std::string(record) + "." + name + ": expected an object, found " + j.type_name());
    readObject(j, out);
}

template <SdkRecord T>
void readMember(const nlohmann::ordered_json& j, const char* record, const char* name, std::vector<T>& out) {
    if (!j.is_array())
        throw SdkRecordError(std::string(record) + "." + name + ": expected an array, found " + j.type_name());
    std::vector<T> items;
    items.reserve(j.size());
    for (const auto& e : j) {
        T item{};
        readMember(e, record, name, item);
        items.push_back(std::move(item));
    }
    out = std::move(items);
}

struct Reader {
    const nlohmann::ordered_json& object;
    const char* record;
    template <class F>
    void operator()(const char* name, F& field) {
        const auto it = object.find(name);
        if (it == object.end()) return;  // missing: the field keeps its default
        if (it->is_null()) throw SdkRecordError(std::string(record) + "." + name + ": null is not a value");
        readMember(*it, record, name, field);
    }
};

template <SdkRecord T>
void readObject(const nlohmann::ordered_json& j, T& out) {
    Reader r{j, T::typeName};
    T::fields(out, r);
}

inline void writeMember(nlohmann::ordered_json& j, bool v) { j = v; }
inline void writeMember(nlohmann::ordered_json& j, int32_t v) { j = v; }
inline void writeMember(nlohmann::ordered_json& j, int64_t v) { j = v; }
inline void writeMember(nlohmann::ordered_json& j, double v) { j = v; }
inline void writeMember(nlohmann::ordered_json& j, const SdkText& v) { j = v.value_or(std::string()); }

template <SdkRecord T>
nlohmann::ordered_json toJson(const T& record);

template <SdkRecord T>
void writeMember(nlohmann::ordered_json& j, const T& v) {
    j = toJson(v);
}
template <SdkRecord T>
void writeMember(nlohmann::ordered_json& j, const std::vector<T>& v) {
    j = nlohmann::ordered_json::array();
    for (const auto& e : v) j.push_back(toJson(e));
}

struct Writer {
    nlohmann::ordered_json& object;
    template <class F>
    void operator()(const char* name, const F& field) {
        writeMember(object[name], field);
    }
};

template <SdkRecord T>
nlohmann::ordered_json toJson(const T& record) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    Writer w{j};
    T::fields(record, w);
    return j;
}

}  // namespace sdkjson

// The record of type T in an answer text, by the rules above: none for an absent or empty text.
template <sdkjson::SdkRecord T>
std::optional<T> readSdkRecord(const SdkText& text) {
    if (!text || text->empty()) return std::nullopt;
    const auto j = sdkjson::parse(*text, T::typeName);
    if (!j.is_object())
        throw SdkRecordError(std::string(T::typeName) + ": expected a JSON object, found " + j.type_name());
    T record{};
    sdkjson::readObject(j, record);
    return record;
}

// The JSON text of a record: every field, in declaration order.
template <sdkjson::SdkRecord T>
std::string writeSdkRecord(const T& record) {
    return sdkjson::dump(sdkjson::toJson(record));
}
