#pragma once
// How the night map's records read an optional member: an absent or null member leaves the field
// as it is.
#include <nlohmann/json.hpp>

namespace mapjson {

template <class T>
void readOptional(const nlohmann::json& j, const char* key, T& out) {
    if (const auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(out);
}

}  // namespace mapjson
