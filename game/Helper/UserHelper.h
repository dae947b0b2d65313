#pragma once
// Names for made-up opponents.
#include <string>
#include <vector>

class UserHelper {
public:
    static const std::vector<std::string>& userNames();
    // A uniformly chosen name; about half of the draws come out in lower case.
    static std::string getRandomUserName();
};
