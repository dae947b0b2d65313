/*
 * Maps login types to names and back through one table, so both directions agree.
 */
#include "PerlixSDK/bean/LOGIN_TYPE.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<LOGIN_TYPE, std::string_view>, 4> kNames{{
    {LOGIN_TYPE::DEVICE, "DEVICE"},
    {LOGIN_TYPE::FACEBOOK, "FACEBOOK"},
    {LOGIN_TYPE::GOOGLE_PLAY, "GOOGLE_PLAY"},
    {LOGIN_TYPE::GAME_CENTER, "GAME_CENTER"},
}};
}  // namespace

std::string loginTypeName(LOGIN_TYPE type) {
    for (const auto& [v, name] : kNames)
        if (v == type) return std::string(name);
    // A value of 7 gives "7", which loginTypeFromName does not turn back into a type.
    return std::to_string(static_cast<int32_t>(type));
}

// The match is exact and case-sensitive: "device" gives none.
std::optional<LOGIN_TYPE> loginTypeFromName(std::string_view name) {
    for (const auto& [v, n] : kNames)
        if (n == name) return v;
    return std::nullopt;
}
