#pragma once
// The heroes of the night and the day mode: which one is selected, which are owned, and lookups in
// the hero list of the game database. Hero 5 is owned from the start and selected by default.
#include <cstdint>
#include <memory>
#include <string>

#include "Records/SkillAsset/SkillAsset.h"
#include "Helper/GameMode.h"
#include "Helper/HeroAsset.h"

class HeroHelper {
public:
    static constexpr int32_t DEFAULT_HERO_ID = 5;

    static void init();
    // Read from the stored preferences at every call: no copy to be stale or lost.
    static int32_t currentPlayerId();
    static void setCurrentPlayerId(int32_t id);

    // The first hero of the database with that id, or none. Valid while the database is.
    static const HeroAsset* getPlayerInfo(int32_t id);
    // The id of a uniformly drawn hero of the list (owned or not, repeats allowed); the default
    // hero when the list is empty.
    static int32_t getRandomPlayerId();
    static bool isOwned(int32_t id);
    // Owns the hero, selects it (saving) and counts it for the hero achievements.
    static void setOwned(int32_t id);

    // Names for ids 1 to 7 and one for any other id; they are localisation terms and the
    // `character` value of analytics events.
    static std::string getCharacterName(int32_t id);
    // The localised day description in the day mode, the night description otherwise.
    static std::string getHeroDescription(const HeroAsset& hero, GameMode gameMode);
    // The skill every day-mode hero starts with.
    static std::shared_ptr<const SkillAsset> getInitialSkillAsset();
};
