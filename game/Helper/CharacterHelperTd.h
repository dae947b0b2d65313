#pragma once
// The characters of the tower-defence mode: which one is selected, which are owned, and their fixed
// table of seven. Character 2 is free and selected by default, yet no character counts as owned
// until bought; the windows show a free row as owned.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Records/PlayerBuff.h"
#include "Helper/Currency.h"
#include "Helper/CharacterInfoVc.h"

class CharacterHelperTd {
public:
    static constexpr int32_t DEFAULT_CHARACTER_ID = 2;

    static void init();
    static int32_t currentPlayerId() { return currentPlayerId_; }
    static void setCurrentPlayerId(int32_t id);
    // Owns the character and saves; selects nothing and counts no achievement.
    static void setOwned(int32_t id);
    static bool isOwned(int32_t id);
    static const std::vector<CharacterInfoVc>& listCharacter();
    static const CharacterInfoVc* getPlayerInfo(int32_t id);
    static int32_t getRandomPlayerId();
    static std::string getCharacterName(int32_t id);

private:
    static void reset() { currentPlayerId_ = DEFAULT_CHARACTER_ID; }
    static inline int32_t currentPlayerId_ = DEFAULT_CHARACTER_ID;
};
