#pragma once
// Names of enumeration values, for stored keys, resource paths and JSON records (enums are written
// by name). An enum opts in by specialising EnumNames<E> with a `table` of (value, name) pairs.
// A value outside the table is written as its decimal number; an unknown name is refused.
#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

template <class E>
struct EnumNames;

template <class E>
std::string enumName(E value) {
    for (const auto& [v, name] : EnumNames<E>::table)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <class E>
std::optional<E> enumFromName(std::string_view name) {
    for (const auto& [v, n] : EnumNames<E>::table)
        if (n == name) return v;
    return std::nullopt;
}

template <class E>
void enumToJson(nlohmann::json& j, E value) {
    j = enumName(value);
}

template <class E>
void enumFromJson(const nlohmann::json& j, E& value) {
    if (!j.is_string())
        throw nlohmann::json::type_error::create(302, "an enumeration value is written by name", &j);
    const auto parsed = enumFromName<E>(j.get_ref<const std::string&>());
    if (!parsed)
        throw nlohmann::json::type_error::create(302, "unknown enumeration name \"" + j.get<std::string>() + "\"", &j);
    value = *parsed;
}

// Declares to_json/from_json of an enum with an EnumNames table, found by argument lookup.
#define VESSIM_ENUM_JSON(E)                                                        \
    inline void to_json(nlohmann::json& j, E value) { enumToJson(j, value); }       \
    inline void from_json(const nlohmann::json& j, E& value) { enumFromJson(j, value); }
