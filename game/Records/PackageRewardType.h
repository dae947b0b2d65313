/*
 * Numbers the reward kinds and gives each a text name. PackageItem stores the kind and reads and
 * writes it in JSON, where it is authored by name, as in "Gold". A new kind needs both an
 * enumerator and a table row.
 */
#pragma once
// The reward kinds of packages and reward windows. BlueprintHood..BlueprintNecklace are the gear
// types plus 10; GemCommon..GemMythic are one kind per gem grade.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

// The numbers are explicit, so a kind appended at the end leaves the existing ones as they are.
enum class PackageRewardType : int32_t {
    Blueprint = 0,
    MagicRune = 1,
    TombOfInheritance = 2,
    RuneStone = 3,
    Gold = 4,
    Diamond = 5,
    Crystal = 6,
    Stamina = 7,
    AdFree = 8,
    GemRandomCommon = 9,
    GemRandomSparkling = 10,
    // With the offset of 10, gear type 1 gives BlueprintHood and 6 gives BlueprintNecklace, so
    // these six have to stay together and in gear order.
    BlueprintHood = 11,
    BlueprintRobe = 12,
    BlueprintBoot = 13,
    BlueprintStaff = 14,
    BlueprintRing = 15,
    BlueprintNecklace = 16,
    Gem = 17,
    GemCommon = 18,
    GemRefined = 19,
    GemRare = 20,
    GemEpic = 21,
    GemLegendary = 22,
    GemNonpareil = 23,
    GemMythic = 24,
    MagicScroll = 25,
    Exp = 26,
    FreeAdTicket = 27,
    SoulStone = 28,
};

template <>
struct EnumNames<PackageRewardType> {
    using P = PackageRewardType;
    // The size has to match the rows: too many fail to compile, while a missing one leaves an
    // entry of value 0, Blueprint, with an empty name.
    static constexpr std::array<std::pair<P, std::string_view>, 29> table{{
        {P::Blueprint, "Blueprint"},
        {P::MagicRune, "MagicRune"},
        {P::TombOfInheritance, "TombOfInheritance"},
        {P::RuneStone, "RuneStone"},
        {P::Gold, "Gold"},
        {P::Diamond, "Diamond"},
        {P::Crystal, "Crystal"},
        {P::Stamina, "Stamina"},
        {P::AdFree, "AdFree"},
        {P::GemRandomCommon, "GemRandomCommon"},
        {P::GemRandomSparkling, "GemRandomSparkling"},
        {P::BlueprintHood, "BlueprintHood"},
        {P::BlueprintRobe, "BlueprintRobe"},
        {P::BlueprintBoot, "BlueprintBoot"},
        {P::BlueprintStaff, "BlueprintStaff"},
        {P::BlueprintRing, "BlueprintRing"},
        {P::BlueprintNecklace, "BlueprintNecklace"},
        {P::Gem, "Gem"},
        {P::GemCommon, "GemCommon"},
        {P::GemRefined, "GemRefined"},
        {P::GemRare, "GemRare"},
        {P::GemEpic, "GemEpic"},
        {P::GemLegendary, "GemLegendary"},
        {P::GemNonpareil, "GemNonpareil"},
        {P::GemMythic, "GemMythic"},
        {P::MagicScroll, "MagicScroll"},
        {P::Exp, "Exp"},
        {P::FreeAdTicket, "FreeAdTicket"},
        {P::SoulStone, "SoulStone"},
    }};
};
// Stays below the specialisation, which has to be declared before anything instantiates EnumNames
// for this type.
VESSIM_ENUM_JSON(PackageRewardType)
