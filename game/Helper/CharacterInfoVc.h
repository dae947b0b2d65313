#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "Helper/Currency.h"
#include "Records/PlayerBuff.h"

// One character of the tower-defence mode's table.
struct CharacterInfoVc {
    int32_t id = 0;
    std::string name;         // localisation term, the same as HeroHelper::getCharacterName(id)
    std::string description;  // localisation term
    PlayerBuff buff;          // one bonus set, the others at their defaults
    std::optional<Currency> currency;  // diamond price; none = free

    CharacterInfoVc(int32_t id_, std::string name_, std::string description_, PlayerBuff buff_, std::optional<Currency> currency_)
        : id(id_), name(std::move(name_)), description(std::move(description_)), buff(buff_), currency(currency_) {}
    bool isFree() const { return !currency.has_value(); }
};
