/*
 * Lists the kinds of payment and pairs each with a text name through an EnumNames specialisation,
 * which the JSON macro at the end builds on.
 */
#pragma once
// What a price or a reward is paid in; the values are stored as integers.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

// The numbers are written out so that reordering lines changes nothing; renumbering an entry would
// change the meaning of values already stored.
enum class CurrencyType : int32_t {
    Diamond = 0,
    Gold = 1,
    Iap = 2,
    Free = 3,
    Ad = 4,
    Crystal = 5,
    Stamina = 6,
    DeathPiece = 7,
    PlantPiece = 8,
    NursePiece = 9,
    SignIn = 10,
    FreeAdTicket = 11,
    Blueprint = 12,
    MagicRune = 13,
    Gem = 14,
};

template <>
struct EnumNames<CurrencyType> {
    // The size must grow with the enum: a row too many does not compile, while one too few leaves
    // a Diamond entry with an empty name.
    static constexpr std::array<std::pair<CurrencyType, std::string_view>, 15> table{{
        {CurrencyType::Diamond, "Diamond"},
        {CurrencyType::Gold, "Gold"},
        {CurrencyType::Iap, "Iap"},
        {CurrencyType::Free, "Free"},
        {CurrencyType::Ad, "Ad"},
        {CurrencyType::Crystal, "Crystal"},
        {CurrencyType::Stamina, "Stamina"},
        {CurrencyType::DeathPiece, "DeathPiece"},
        {CurrencyType::PlantPiece, "PlantPiece"},
        {CurrencyType::NursePiece, "NursePiece"},
        {CurrencyType::SignIn, "SignIn"},
        {CurrencyType::FreeAdTicket, "FreeAdTicket"},
        {CurrencyType::Blueprint, "Blueprint"},
        {CurrencyType::MagicRune, "MagicRune"},
        {CurrencyType::Gem, "Gem"},
    }};
};
VESSIM_ENUM_JSON(CurrencyType)
