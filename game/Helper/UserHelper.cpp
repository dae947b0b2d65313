#include "Helper/UserHelper.h"

#include <algorithm>
#include <cctype>

#include "Helper/HomeFeatureConstants.h"
#include "Kestrum/Utility/GameRandom.h"

namespace {
// U+200B in UTF-8: one invisible character, three bytes.
constexpr std::string_view ZERO_WIDTH_SPACE = "\xE2\x80\x8B";
}  // namespace

const std::vector<std::string>& UserHelper::userNames() {
    static const std::vector<std::string> names{
        "NightOwl",    "Ravenhart",   "MossyBoots",  "Kestrel",     "LanternJack", "Quillon",     "Marrowby",
        "Thistle",     "EmberFox",    "Gravelguard", "HollowPine",  "Duskwalker",  "IronWillow",  "Cinderfall" ,
        "MoonMoth",    "Brambleton",  "SilverQuill", "Fogbound",    "NettleKing",  "Ashgrove",    "Wickerman",
        "StormCrow",   "Pebbleton",   "RustyLatch",  "Glimmer",     "Candlewick",  "OldBarnaby",  "Frostbite",
        "Hearthstone", "Mirelight",   "TinkerTom",   "Owlfeather",  "Blackthorn",  "Sootsprite",  "Ironbell",
        "Copperkettle", "Nightjar",   "Wispwood",
    };
    return names;
}

std::string UserHelper::getRandomUserName() {
    const float draw = GameRandom::value();
    const auto& names = userNames();
    std::string name = names[static_cast<size_t>(GameRandom::range(0, static_cast<int>(names.size())))];
    // The case draw is independent of the name draw, so every name can appear in both forms.
    if (draw < 0.5f)
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

engine::Sprite UserHelper::getDefaultAvatarSprite() { return engine::Sprite::named(HomeFeatureText::SPRITE_DEFAULT_AVATAR); }

std::string UserHelper::escapeMarkup(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        out.push_back(c);
        // "<b>" grows from 3 to 6 bytes. Escape a name just once, when it is shown: a second pass
        // would insert another space. Testing single bytes is sound in UTF-8, where '<' never
        // occurs inside a longer character.
        if (c == '<') out.append(ZERO_WIDTH_SPACE);
    }
    return out;
}
