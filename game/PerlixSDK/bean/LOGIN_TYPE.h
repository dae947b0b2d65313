#pragma once
// The ways a player can log in. The SDK is told a login type by its name ("GOOGLE_PLAY"), and
// names it so in its answers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class LOGIN_TYPE : int32_t { DEVICE = 0, FACEBOOK = 1, GOOGLE_PLAY = 2, GAME_CENTER = 3 };

// The name the SDK knows the value by; a value outside the four is written as its number.
std::string loginTypeName(LOGIN_TYPE type);
std::optional<LOGIN_TYPE> loginTypeFromName(std::string_view name);

class LOGIN_TYPE_HELPER {
public:
    // The login type of this platform.
    static LOGIN_TYPE GetLoginTypeWithSyste() { return LOGIN_TYPE::GOOGLE_PLAY; }
};
