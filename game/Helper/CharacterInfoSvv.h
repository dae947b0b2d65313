#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Helper/Currency.h"
#include "Records/PlayerBuffSvv.h"
#include "Records/SvvRecords.h"
#include "Records/HeroUpgradeInfo.h"

// One hero of the Brakkan roster.
struct CharacterInfoSvv {
    int32_t id = 0;
    std::string name;         // localisation term
    std::string description;  // localisation term
    SvvUpgradeType talentType = SvvUpgradeType::Shuriken;
    PlayerBuffSvv buff;
    std::optional<Currency> currency;  // none = free
    HeroUpgradeInfo skillBuff;         // count 1 on the talent skill
};
