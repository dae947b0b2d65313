#pragma once
// The names of computer-driven characters on the ready screens: 150 names in a fixed order.
#include <string>
#include <vector>

class PlayerNameHelper {
public:
    static const std::vector<std::string>& playerNames();
    // A uniformly chosen name.
    static std::string getRandomName();
};
