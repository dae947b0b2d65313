#pragma once
// The packages of the shop and the monthly passes. This part holds the package lookup, the two
// monthly passes (an active flag and a start time each, stored per package type, and a cached
// privilege-pass flag that stamina, raids and the ad gate read) and the player's ads-free state.
#include <cstdint>

#include <string>
#include <vector>

#include "Records/SkillAsset/SkillEnums.h"
#include "Helper/GearType.h"
#include "Helper/GemGrade.h"
#include "Helper/ProductPackageAsset.h"
#include "Kestrum/Utility/WeightedRandomizer.h"

class ProductPackageHelper {
public:
    static constexpr int64_t MONTHLY_PASS_DURATION = 2592000;  // seconds: 30 days

    // Ends expired passes, caches whether the privilege pass is active and reports authored
    // packages that are refused (start-up).
    static void init();
    static bool isPurchasedPrivilegePass() { return isPurchasedPrivilegePass_; }

    // The first package of the game database of that type, or none.
    static const ProductPackageAsset* getPackageAsset(PackageType packageType);

    static bool isPurchasedMonthlyPass(PackageType packageType);
    // Activating stores the flag and the start time; clearing stores the flag and forgets the start.
    // Either way the cached privilege flag follows and the preferences are saved.
    static void setMonthlyPassPurchased(PackageType packageType, bool isPurchased);
    // 30 days minus the time since the start, cut to whole seconds; negative once expired, 0 when
    // no readable start time is stored.
    static int64_t getMonthlyPassRemainingTimeSeconds(PackageType packageType);
    static bool isMonthlyPassValidTime(PackageType packageType) { return getMonthlyPassRemainingTimeSeconds(packageType) > 0; }

    // The ads-removed flag of the player's profile, set when an AdFree reward is credited.
    static bool isAdsRemoved();
    static void setAdsRemoved();
    // What the ad layer asks: ads removed, or the privilege pass active.
    static bool isAdsFree() { return isAdsRemoved() || isPurchasedPrivilegePass(); }

    // ---- rewards (ProductPackageRewards.cpp) ----
    // The one place where a reward kind meets its store, and the lists that feed it.

    // The daily reward of the value monthly pass: Diamond 30, Blueprint 5, MagicRune 50, Gold 1000.
    static const std::vector<PackageItem>& listValuePassDailyReward();
    // A package's items made concrete: drawn amounts, x multiplier, a drawn blueprint slot and a
    // drawn magic-rune skill; Gold, Diamond and FreeAdTicket entries merged. Empty without an asset.
    static std::vector<PackageItem> getListPackageItem(PackageType packageType, int32_t multiplier);
    // A new list with every amount scaled by percent (from 5 up rounded up, below 5 to the nearest,
    // halves to even), zero amounts dropped, Gem items drawn by gemRate (dropped without one),
    // blueprint slots and magic-rune skills drawn. Never merges. Every other kind keeps its item id.
    static std::vector<PackageItem> validateListPackageItem(const std::vector<PackageItem>& listReward, float percent,
                                                            const WeightedRandomizer<GemGrade>* gemRate);
    // Appends, or adds the amount to the first entry of the same kind for Gold, Diamond and FreeAdTicket.
    static void addUniqueRewardToList(const PackageItem& reward, std::vector<PackageItem>& list);
    static void addUniqueRewardsToList(const std::vector<PackageItem>& listFrom, std::vector<PackageItem>& listTo);
    // Credits one item to the store of its kind (a negative amount, an unknown skill or a value
    // that is no gem is refused); a list item by item, in order.
    static void saveReward(const PackageItem& reward);
    static void saveReward(const std::vector<PackageItem>& listReward);

    static PackageRewardType getRandomBlueprintRewardType();
    // A skill drawn among those unlocked by the reached day; None when there is none.
    static HeroSkillId getRandomSkillIdForMagicRune();
    static PackageRewardType currencyToPackageRewardType(CurrencyType currencyType);
    static PackageRewardType getRewardTypeFromGearType(GearType gearType);
    static PackageRewardType gemGradeToRewardType(GemGrade grade);

    // ---- shop state ----
    static bool isPurchasedPackageDiamond();
    static void setIsPurchasedPackageDiamond();
    // The date stamp (yyyymmdd) of the last purchase of a package; 0 when never.
    static int32_t getLastDayPurchasedPackage(PackageType packageType);
    static void setLastDayPurchasedPackage(int32_t day, PackageType packageType);
    // Ends a pass whose flag is set but whose 30 days ran out. Run by the pass tiles before they
    // show a pass, at start-up and when the home scene starts, so that no privilege outlives its days.
    static void checkMonthlyPassExpiry(PackageType packageType);
    // Authored packages that cannot be sold are refused (getPackageAsset does not return them):
    // a negative price, a price of 0 in a currency other than Ad and Free, a negative or zero
    // amount, an empty or upside-down drawn range. Empty text when the package is sound.
    static std::string findPackageFault(const ProductPackageAsset& asset);

private:
    static void reset() { isPurchasedPrivilegePass_ = false; }
    static void reportPackageFaults();
    static void watchHomeScene();
    static inline bool isPurchasedPrivilegePass_ = false;
};
