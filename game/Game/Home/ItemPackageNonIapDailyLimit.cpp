/*
 * Ties a package tile to the timed reward whose available count is the number of purchases left.
 * showPackage picks the reward id from the package type, which has to happen before the count is
 * shown or a click is judged. A click buys only while the count is above 0, and showRewardList
 * then uses up one.
 */
#include "Game/Home/ItemPackageNonIapDailyLimit.h"

#include "Helper/GameToast.h"
#include "Helper/InventoryConstants.h"
#include "Kestrum/Utility/TUtils.h"

void ItemPackageNonIapDailyLimit::resolveTimedRewardId() {
    // Without a package the id keeps its earlier value, whereas a package type not listed below
    // resets it to None.
    if (!packageAsset) return;
    switch (packageAsset->packageType) {
        case PackageType::Gold1: timedRewardId = TimedRewardId::PackageGold1; break;
        case PackageType::ShopGearBlueprint: timedRewardId = TimedRewardId::PackageBlueprint; break;
        case PackageType::ShopMagicRune: timedRewardId = TimedRewardId::PackageMagicRune; break;
        case PackageType::ShopTomeOfInheritance: timedRewardId = TimedRewardId::PackageTomeOfInheritance; break;
        case PackageType::ShopRuneStone: timedRewardId = TimedRewardId::PackageRuneStone; break;
        default: timedRewardId = TimedRewardId::None; break;
    }
}

int32_t ItemPackageNonIapDailyLimit::availableCount() const {
    return TimedRewardHelper::getRewardSnapshot(timedRewardId).availableCount;
}

void ItemPackageNonIapDailyLimit::showPackage() {
    ItemPackageNonIap::showPackage();
    resolveTimedRewardId();
    showLimit();
}

void ItemPackageNonIapDailyLimit::showLimit() {
    if (engine::Text* limit = textLimit.get()) limit->setText(TUtils::FormatString(InventoryText::FORMAT_LIMIT, availableCount()));
}

void ItemPackageNonIapDailyLimit::onClick() {
    if (availableCount() > 0) {
        buyPackage();
    } else {
        GameToast::show(std::string(InventoryText::TOAST_LIMIT_REACHED), InventoryText::TOAST_SECONDS);
    }
}

void ItemPackageNonIapDailyLimit::showRewardList() {
    ItemPackageNonIap::showRewardList();
    // The use is counted along with the rewards and not on the click, so a purchase that never
    // gets here leaves the limit as it was.
    TimedRewardHelper::countToNextReward(timedRewardId, 1);
    showLimit();
}
