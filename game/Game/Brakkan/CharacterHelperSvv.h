#pragma once
// The Brakkan mode's roster of seven heroes: each brings a small passive buff and one skill owned
// from the start of every run. One is free; the others are bought once with diamonds. The selected
// hero defaults to id 1 (not the free id 2) on a first start.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/Brakkan/SvvRecords.h"
#include "Records/PlayerBuff.h"
#include "Helper/Currency.h"

struct CharacterInfoSvv {
    int32_t id = 0;
    std::string name;         // localisation term
    std::string description;  // localisation term
    SvvUpgradeType talentType = SvvUpgradeType::Shuriken;
    PlayerBuffSvv buff;
    std::optional<Currency> currency;  // none = free
    HeroUpgradeInfo skillBuff;         // count 1 on the talent skill
};

class CharacterHelperSvv {
public:
    static constexpr int32_t DEFAULT_PLAYER_ID = 1;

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
