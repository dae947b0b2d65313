#pragma once
// The packages of the shop and the monthly passes. This part holds the package lookup, the two
// monthly passes (an active flag and a start time each, stored per package type, and a cached
// privilege-pass flag that stamina, raids and the ad gate read) and the player's ads-free state.
#include <cstdint>

#include "Helper/ProductPackageAsset.h"

class ProductPackageHelper {
public:
    static constexpr int64_t MONTHLY_PASS_DURATION = 2592000;  // seconds: 30 days

    // Caches whether the privilege pass is active (start-up).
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

private:
    static void reset() { isPurchasedPrivilegePass_ = false; }
    static inline bool isPurchasedPrivilegePass_ = false;
};
