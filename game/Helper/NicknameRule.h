#pragma once
// What a player's name may be: 3 to 20 letters or digits of any script, counted as the characters a
// reader sees (a letter with the marks written on it is one). The name window checks what is typed
// against it, and the profile checks what it reads back from the saved progress, so a name that an
// editor or a damaged disk put there is never shown.
#include <cstdint>
#include <string_view>

class NicknameRule {
public:
    static constexpr int32_t MIN_LENGTH = 3;
    static constexpr int32_t MAX_LENGTH = 20;

    // 3 to 20 characters as a reader counts them, each a letter or a decimal digit with the marks
    // written on it; malformed UTF-8 is refused.
    static bool isValid(std::string_view text);
    // Letters and decimal digits of every script, by Unicode general category (L*, Nd).
    static bool isLetterOrDigit(char32_t c);
};
