#pragma once
// One language the game offers: the localisation code and the language's name in itself.
#include <string>

struct LanguageInfo {
    std::string code;
    std::string localizedName;
};
