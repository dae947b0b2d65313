#pragma once
// Everything the meta layer grants a limited number of times per day, or refills over time, is one
// row of a fixed table here: stamina recovery, free diamonds, ad tickets, the daily reward, wheel
// spins, workshop production, daily shop limits, raids. Each row's state is a stamp and a remaining
// count in the stored preferences (keys made from the row id's name); every answer is computed from
// the device clock at the moment of the call, with nothing running in the background.
//
//  FixedHour rows refill whole at the start of each period: the stamp is the period's date stamp
//  (yyyymmdd; daily periods begin `timedHourEachStep` hours after midnight).
//  Interval rows gain one step every `timedHourEachStep` hours: the stamp is a date-time text. A
//  stamp that does not read (a damaged save) restarts the row's clock when it is read, with a
//  notice, so the row never stops refilling.
//
// Interval arithmetic is done in whole milliseconds (a step of 0.16666667 h is exactly 10 minutes),
// so 3 hours of stamina are 18 steps, not 17.99.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Kestrum/Utility/EnumNames.h"

enum class TimedStyle : int32_t { FixedHour = 0, Interval = 1 };
enum class TimedCycle : int32_t { Daily = 0, Weekly = 1 };

enum class TimedRewardId : int32_t {
    None = 0,
    FreeDiamond = 1,
    Stamina = 2,
    CommonGemSupply = 3,
    SparklingGemSupply = 4,
    TicketAd = 5,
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

struct TimedRewardInfo {
    TimedRewardId rewardId = TimedRewardId::None;
    TimedStyle timedStyle = TimedStyle::FixedHour;
    // Interval: hours per step. FixedHour: the hour of the day at which a daily period begins.
    float timedHourEachStep = 0;
    int32_t stepLimit = 0;  // most steps available at once
    TimedCycle timedCycle = TimedCycle::Daily;
};

struct RewardSnapshot {
    int32_t availableCount = 0;  // steps available now (after a claim: steps left)
    int64_t secondsToNext = 0;   // to the next step (Interval) or period (FixedHour); 0 where not set
};

class TimedRewardHelper {
public:
    // The row with that id, or none. The pointer stays valid for the run.
    static const TimedRewardInfo* getRewardInfo(TimedRewardId rewardId);
    static int32_t getAvailableRewardCount(const TimedRewardInfo& rewardInfo);
    // For an Interval row that has no stamp yet, this first query starts its clock (and saves).
    static RewardSnapshot getRewardSnapshot(TimedRewardId id);
    // Claims `steps` steps (a negative count is refused as 0) and answers what is left.
    static RewardSnapshot countToNextReward(TimedRewardId id, int32_t steps);
    // No step left, and the row's period or clock restarts now.
    static RewardSnapshot clearRemainingReward(TimedRewardId id);
    // Changes a row for the rest of the run (nothing is stored). An Interval row refuses hours that
    // are not a positive number.
    static void updateRewardInfo(TimedRewardId rewardId, float timedHourEachStep, int32_t stepLimit);
    static int32_t getStepLimitCount(std::span<const TimedRewardId> timedRewardIds);

    // The stored state's keys of a row.
    static std::string stampKey(TimedRewardId id);
    static std::string countKey(TimedRewardId id);
    // The current period stamp of a FixedHour row.
    static int32_t currentPeriodStamp(const TimedRewardInfo& rewardInfo);
};
