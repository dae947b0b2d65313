#include "Helper/UserHelper.h"

#include <algorithm>
#include <cctype>

#include "Kestrum/Utility/GameRandom.h"

const std::vector<std::string>& UserHelper::userNames() {
    static const std::vector<std::string> names{
        "NightOwl", "Ravenhart", "MossyBoots", "Kestrel", "LanternJack", "Quillon", "Marrowby", "Thistle",
    };
    return names;
}

std::string UserHelper::getRandomUserName() {
    const float draw = GameRandom::value();
    const auto& names = userNames();
    std::string name = names[static_cast<size_t>(GameRandom::range(0, static_cast<int>(names.size())))];
    if (draw < 0.5f)
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}
