/*
 * Looks up sellable packages and keeps the monthly passes and the ads-removed flag in the
 * preferences. A pass is an active flag plus a start time, both written by
 * setMonthlyPassPurchased, and the time left is worked out from the start on each request. The
 * cached privilege flag is not stored: init and setMonthlyPassPurchased fill it, so it reads false
 * until one of them has run.
 */
#include "Helper/ProductPackageHelper.h"

#include <chrono>
#include <string>

#include "Helper/PersistenceAsset.h"
#include "Helper/ProgressConstants.h"
#include "Kestrum/Utility/SaturatingCast.h"
#include "Helper/StaticReset.h"
#include "Kestrum/Utility/GameConfig.h"
#include "Kestrum/Utility/PlayerPrefsX.h"
#include "engine/core/Clock.h"
#include "engine/core/Prefs.h"

namespace {
std::string activeKey(PackageType t) { return std::string(ProgressText::KEY_PASS_ACTIVE_PREFIX) + enumName(t); }
std::string startKey(PackageType t) { return std::string(ProgressText::KEY_PASS_START_PREFIX) + enumName(t); }
const std::string KEY_ADS_REMOVED(ProgressText::KEY_ADS_REMOVED);
}  // namespace

void ProductPackageHelper::init() {
    whenRestarted<ProductPackageHelper>(&reset);
    checkMonthlyPassExpiry(PackageType::ValueMonthlyPass);
    checkMonthlyPassExpiry(PackageType::PrivilegeMonthlyPass);
    // Needed when neither check ended a pass: nothing has filled the cache then, and a running
    // privilege pass would read as inactive.
    isPurchasedPrivilegePass_ = isPurchasedMonthlyPass(PackageType::PrivilegeMonthlyPass);
    reportPackageFaults();
    watchHomeScene();
}

// A faulty record is skipped, so a later sound one of the same type is still found. The pointer
// refers into the database's own list.
const ProductPackageAsset* ProductPackageHelper::getPackageAsset(PackageType packageType) {
    for (const auto& p : PersistenceAsset::instance().listProductPackage)
        if (p.packageType == packageType && findPackageFault(p).empty()) return &p;
    return nullptr;
}

bool ProductPackageHelper::isPurchasedMonthlyPass(PackageType packageType) { return PlayerPrefsX::GetBool(activeKey(packageType), false); }

void ProductPackageHelper::setMonthlyPassPurchased(PackageType packageType, bool isPurchased) {
    whenRestarted<ProductPackageHelper>(&reset);
    PlayerPrefsX::SetBool(activeKey(packageType), isPurchased);
    if (isPurchased) engine::Prefs::setString(startKey(packageType), GameConfig::formatDateTime(engine::Clock::now()));
    else engine::Prefs::deleteKey(startKey(packageType));
    isPurchasedPrivilegePass_ = isPurchasedMonthlyPass(PackageType::PrivilegeMonthlyPass);
    engine::Prefs::save();
}

int64_t ProductPackageHelper::getMonthlyPassRemainingTimeSeconds(PackageType packageType) {
    const std::string key = startKey(packageType);
    if (!engine::Prefs::hasKey(key)) return 0;
    const auto start = GameConfig::parseDateTime(engine::Prefs::getString(key, ""));
    if (!start) return 0;
    double elapsed = std::chrono::duration<double>(engine::Clock::now() - *start).count();
    // A start in the future, as after the clock is set back, counts as no time passed, so the
    // result never exceeds 30 days. A start 10 days ago gives 2592000 - 864000 = 1728000.
    if (elapsed < 0) elapsed = 0;
    return truncateToInt64(static_cast<double>(MONTHLY_PASS_DURATION) - elapsed);
}

bool ProductPackageHelper::isAdsRemoved() { return PlayerPrefsX::GetBool(KEY_ADS_REMOVED, false); }

void ProductPackageHelper::setAdsRemoved() {
    PlayerPrefsX::SetBool(KEY_ADS_REMOVED, true);
    engine::Prefs::save();
}
