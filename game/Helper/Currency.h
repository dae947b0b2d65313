#pragma once
// A price or a reward: what it is paid in and how much. Character prices and lucky-wheel slots are
// written as Currency records, in code and in JSON ({"type": "Diamond", "value": 300}).
#include <cstdint>

#include <nlohmann/json.hpp>

#include "Helper/CurrencyType.h"

struct Currency {
    CurrencyType type = CurrencyType::Diamond;
    int32_t value = 0;

    Currency() = default;
    Currency(CurrencyType rewardType, int32_t amount) : type(rewardType), value(amount) {}

    static Currency diamond(int32_t value) { return {CurrencyType::Diamond, value}; }
    static Currency gold(int32_t value) { return {CurrencyType::Gold, value}; }
    static Currency crystal(int32_t value) { return {CurrencyType::Crystal, value}; }
    static Currency stamina(int32_t value) { return {CurrencyType::Stamina, value}; }
    static Currency deathPiece(int32_t value) { return {CurrencyType::DeathPiece, value}; }
    static Currency plantPiece(int32_t value) { return {CurrencyType::PlantPiece, value}; }
    static Currency nursePiece(int32_t value) { return {CurrencyType::NursePiece, value}; }
    static Currency blueprint(int32_t value) { return {CurrencyType::Blueprint, value}; }
    static Currency magicBook(int32_t value) { return {CurrencyType::MagicRune, value}; }
    static Currency gem(int32_t value) { return {CurrencyType::Gem, value}; }

    bool operator==(const Currency&) const = default;
};

inline void to_json(nlohmann::json& j, const Currency& c) { j = {{"type", c.type}, {"value", c.value}}; }
inline void from_json(const nlohmann::json& j, Currency& c) {
    j.at("type").get_to(c.type);
    j.at("value").get_to(c.value);
}
