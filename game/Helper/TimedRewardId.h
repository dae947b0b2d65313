/*
 * Gives each timed reward an identity in three linked parts: a number, a name, and the style and
 * cycle that decide how its row is evaluated. The names matter beyond display, because the helper
 * builds its preference keys from them.
 */
#pragma once
// The rows of the timed-reward table, and how a row refills.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"

// Selects the whole calculation for a row and also the type of its stored stamp, so moving an
// existing row to the other style would make old saves read wrongly.
enum class TimedStyle : int32_t { FixedHour = 0, Interval = 1 };
// Used for the period stamp and the wait of FixedHour rows; the Interval calculation does not look
// at it.
enum class TimedCycle : int32_t { Daily = 0, Weekly = 1 };

enum class TimedRewardId : int32_t {
    // The default of a fresh TimedRewardInfo. It has no row in the table, so asking for its
    // snapshot logs an error.
    None = 0,
    FreeDiamond = 1,
    Stamina = 2,
    CommonGemSupply = 3,
    SparklingGemSupply = 4,
    TicketAd = 5,
    // The numbers skip 6, so they are not positions in a list; look rows up by id, never by index.
    Ticket30Mins = 7,
    TicketBuyGem = 8,
    PackageGold1 = 9,
    PackageBlueprint = 10,
    PackageMagicRune = 11,
    PackageTomeOfInheritance = 12,
    PackageRuneStone = 13,
    ResultDouble = 14,
    ValuePackStamina1 = 15,
    ValuePackStamina2 = 16,
    ValuePackMagicRune = 17,
    ValuePackGold = 18,
    MagicScrollFree = 19,
    WorkshopGold = 20,
    WorkshopBlueprint = 21,
    WorkshopGem = 22,
    WorkshopGoldFree = 23,
    WorkshopBlueprintFree = 24,
    WorkshopGemFree = 25,
    ValueMonthlyPassRewardDaily = 26,
    DailyReward = 27,
    RouletteAd = 28,
    ShopDiamondAd = 29,
    ReaperGameStartAd = 30,
    BlitzDay = 31,
    BlitzNight = 32,
};

template <>
struct EnumNames<TimedRewardId> {
    using T = TimedRewardId;
    // The size must grow with the enum. Too many entries fail to compile, but too few leave blank
    // pairs at the end, which carry the value of None and an empty name.
    static constexpr std::array<std::pair<T, std::string_view>, 32> table{{
        {T::None, "None"},
        {T::FreeDiamond, "FreeDiamond"},
        {T::Stamina, "Stamina"},
        {T::CommonGemSupply, "CommonGemSupply"},
        {T::SparklingGemSupply, "SparklingGemSupply"},
        {T::TicketAd, "TicketAd"},
        {T::Ticket30Mins, "Ticket30Mins"},
        {T::TicketBuyGem, "TicketBuyGem"},
        {T::PackageGold1, "PackageGold1"},
        {T::PackageBlueprint, "PackageBlueprint"},
        {T::PackageMagicRune, "PackageMagicRune"},
        {T::PackageTomeOfInheritance, "PackageTomeOfInheritance"},
        {T::PackageRuneStone, "PackageRuneStone"},
        {T::ResultDouble, "ResultDouble"},
        {T::ValuePackStamina1, "ValuePackStamina1"},
        {T::ValuePackStamina2, "ValuePackStamina2"},
        {T::ValuePackMagicRune, "ValuePackMagicRune"},
        {T::ValuePackGold, "ValuePackGold"},
        {T::MagicScrollFree, "MagicScrollFree"},
        {T::WorkshopGold, "WorkshopGold"},
        {T::WorkshopBlueprint, "WorkshopBlueprint"},
        {T::WorkshopGem, "WorkshopGem"},
        {T::WorkshopGoldFree, "WorkshopGoldFree"},
        {T::WorkshopBlueprintFree, "WorkshopBlueprintFree"},
        {T::WorkshopGemFree, "WorkshopGemFree"},
        {T::ValueMonthlyPassRewardDaily, "ValueMonthlyPassRewardDaily"},
        {T::DailyReward, "DailyReward"},
        {T::RouletteAd, "RouletteAd"},
        {T::ShopDiamondAd, "ShopDiamondAd"},
        {T::ReaperGameStartAd, "ReaperGameStartAd"},
        {T::BlitzDay, "BlitzDay"},
        {T::BlitzNight, "BlitzNight"},
    }};
};
VESSIM_ENUM_JSON(TimedRewardId)
