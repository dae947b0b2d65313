/*
 * Reads one purchased flag for both the x2 mark and the reward multiplier, and sets it when
 * rewards are handed out.
 */
#include "Game/Home/ItemPackageNonIapDiamond.h"

#include "Helper/GameToast.h"
#include "Helper/InventoryConstants.h"
#include "Helper/ProductPackageHelper.h"
#include "Popup/PopupListPackageReward.h"

void ItemPackageNonIapDiamond::showPackage() {
    ItemPackageNonIap::showPackage();
    if (engine::GameObject* mark = groupX2.get()) mark->setActive(!ProductPackageHelper::isPurchasedPackageDiamond());
}

void ItemPackageNonIapDiamond::showRewardList() {
    // Read before the flag is set below: the first purchase must still see false to get multiplier
    // 2 and the toast, and later ones get 1.
    const bool wasBought = ProductPackageHelper::isPurchasedPackageDiamond();
    PopupListPackageReward::show(ProductPackageHelper::getListPackageItem(packageType, wasBought ? 1 : 2),
                                 std::string(InventoryText::DESCRIPTION_PACKAGE), true);
    ProductPackageHelper::setIsPurchasedPackageDiamond();
    showPackage();
    if (!wasBought) GameToast::show(std::string(InventoryText::TOAST_FIRST_DIAMOND_DOUBLED), InventoryText::TOAST_SECONDS);
}
