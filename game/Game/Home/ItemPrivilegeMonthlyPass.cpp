/*
 * Drives the countdown of a pass tile and the sale of the pass. Showing the tile starts a
 * countdown routine, and its end shows the tile again, which checks the expiry anew; the cycle
 * stops once the pass is no longer active. A purchase goes from the dialog to buyPackage, and
 * showRewardList marks the pass as bought.
 */
#include "Game/Home/ItemPrivilegeMonthlyPass.h"

#include "Helper/GameToast.h"
#include "Helper/InventoryConstants.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/Utility/TUtils.h"

namespace {

// With 2 seconds left it shows 2, then 1, leaves the loop at 0 and waits once more, so the tile is
// shown again about 3 seconds after the start.
engine::Routine countdown(engine::Ref<ItemPackageNonIap> tile, engine::Ref<engine::Text> textTimeLeft, PackageType pass) {
    int64_t secondLeft = ProductPackageHelper::getMonthlyPassRemainingTimeSeconds(pass);
    auto second = engine::seconds(1.f);
    while (secondLeft > 0) {
        if (engine::Text* text = textTimeLeft.get())
            text->setText(TUtils::FormatString(InventoryText::FORMAT_PASS_TIME_LEFT, TUtils::formatTimer(secondLeft)));
        co_await second;
        --secondLeft;
    }
    co_await second;
    if (ItemPackageNonIap* t = tile.get()) t->showPackage();
}

}  // namespace

bool showMonthlyPassState(ItemPackageNonIap& tile, PackageType pass, ItemNode* nodeActivated,
                          engine::Ref<engine::Text> textTimeLeft) {
    // Must come before the purchased flag is read, or a pass whose days ran out would still be
    // shown as active.
    ProductPackageHelper::checkMonthlyPassExpiry(pass);
    const bool active = ProductPackageHelper::isPurchasedMonthlyPass(pass);
    if (nodeActivated) nodeActivated->setPositive(active);
    if (active && tile.gameObject()->activeInHierarchy()) {
        // Showing the tile repeatedly must leave one countdown running, not several writing the
        // same text. This stops every routine of the tile, including any that a subclass started.
        tile.stopAllRoutines();
        tile.startRoutine(countdown(&tile, std::move(textTimeLeft), pass));
    }
    return active;
}

void ItemPrivilegeMonthlyPass::onEnable() {
    loadPackage();
    showPackage();
}

void ItemPrivilegeMonthlyPass::showPackage() {
    ItemPackageNonIap::showPackage();
    showMonthlyPassState(*this, PASS, nodeActivated.get(), textTimeLeft);
}

void ItemPrivilegeMonthlyPass::onClick() {
    if (ProductPackageHelper::isPurchasedMonthlyPass(PASS)) {
        GameToast::show(LocalizationHelper::getLocalizedText(InventoryText::TERM_PASS_ACTIVATED), InventoryText::TOAST_SECONDS);
        return;
    }
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return;
    engine::Ref<ItemPrivilegeMonthlyPass> self(this);
    canvas->showDialogBuyPrivilegeMonthlyPass()->setActionOnRightButtonClick([self] {
        if (self) self->buyPackage();
    });
}

void ItemPrivilegeMonthlyPass::showRewardList() {
    ItemPackageNonIap::showRewardList();
    ProductPackageHelper::setMonthlyPassPurchased(PASS, true);
    // Shown again after the flag is set, so that the tile turns active and its countdown starts.
    showPackage();
}
