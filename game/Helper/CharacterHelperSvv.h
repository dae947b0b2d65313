#pragma once
// The Brakkan mode's roster of seven heroes: each brings a small passive buff and one skill owned
// from the start of every run. One is free; the others are bought once with diamonds. The selected
// hero defaults to id 1 (not the free id 2) on a first start.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Records/SvvRecords.h"
#include "Records/PlayerBuff.h"
#include "Records/PlayerBuffSvv.h"
#include "Helper/Currency.h"
#include "Helper/CharacterInfoSvv.h"

class CharacterHelperSvv {
public:
    static constexpr int32_t DEFAULT_PLAYER_ID = 1;
    // The stored selection and owned marks, and the terms of each hero's name and description.
    static constexpr std::string_view KEY_HERO_CURRENT = "svv_hero_current";
    static constexpr std::string_view KEY_HERO_OWNED_PREFIX = "svv_hero_owned_";
    static constexpr std::string_view TERM_HERO_NAME_PREFIX = "svv_hero_name_";
    static constexpr std::string_view TERM_HERO_DESCRIPTION_PREFIX = "svv_hero_desc_";

    static void init();
    static const std::vector<CharacterInfoSvv>& listPlayerInfo();
    static int32_t currentPlayerId() { return currentPlayerId_; }
    static const CharacterInfoSvv* getPlayerInfo(int32_t id);
    // The record of the id, or the roster's first hero for an id the roster does not hold.
    static const CharacterInfoSvv& getPlayerInfoOrFirst(int32_t id);
    static bool isOwned(int32_t id);
    static void setOwned(int32_t id);
    static void setCurrentPlayerId(int32_t id);
    static int32_t getRandomPlayerId();
    static std::string getCharacterName(int32_t id);
    static std::string getHeroTalentLocalized(const CharacterInfoSvv& info);

private:
    static void reset() { currentPlayerId_ = DEFAULT_PLAYER_ID; }
    static inline int32_t currentPlayerId_ = DEFAULT_PLAYER_ID;
};
