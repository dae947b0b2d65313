#pragma once
// Names for made-up opponents, the picture of a player without one of their own, and the text a
// name typed by the player is shown as.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

class UserHelper {
public:
    // The 38 user names, in a fixed order.
    static const std::vector<std::string>& userNames();
    // A uniformly chosen name; about half of the draws come out in lower case.
    static std::string getRandomUserName();
    static engine::Sprite getDefaultAvatarSprite();
    // A name as it may be put into a text that reads markup: every '<' is followed by an invisible
    // zero-width space, so a typed "<b>" or "<color=red>" shows as typed instead of styling the
    // text around it.
    static std::string escapeMarkup(std::string_view name);
};
