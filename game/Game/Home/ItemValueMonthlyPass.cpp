/*
 * Runs the pass tile through two states: before purchase a tap leads through a dialog to
 * buyPackage, and after it a tap claims the daily reward if one is ready. Purchase and claim both
 * count a step of the same DAILY timed reward. The ready markers, the tap and the red dot all read
 * that timer through isDailyRewardReady, so they agree with one another.
 */
#include "Game/Home/ItemValueMonthlyPass.h"

#include "Game/Home/ItemPrivilegeMonthlyPass.h"
#include "Helper/GameToast.h"
#include "Helper/InventoryConstants.h"
#include "Helper/LocalizationHelper.h"
#include "Helper/ProductPackageHelper.h"
#include "Helper/TimedRewardHelper.h"
#include "Helper/TimedRewardId.h"
#include "Kestrum/UI/CanvasGlobal.h"
#include "Kestrum/UI/DialogListener.h"
#include "Kestrum/Utility/GameEvent.h"
#include "Popup/PopupListPackageReward.h"

namespace {
constexpr TimedRewardId DAILY = TimedRewardId::ValueMonthlyPassRewardDaily;

std::vector<PackageItem> dailyReward() {
    return ProductPackageHelper::validateListPackageItem(ProductPackageHelper::listValuePassDailyReward(), 1.f, nullptr);
}
}  // namespace

bool ItemValueMonthlyPass::isDailyRewardReady() { return TimedRewardHelper::getRewardSnapshot(DAILY).availableCount > 0; }

void ItemValueMonthlyPass::onEnable() {
    loadPackage();
    showPackage();
}

void ItemValueMonthlyPass::showPackage() {
    ItemPackageNonIap::showPackage();
    // The markers are updated only when this reports true; otherwise they are left as they are.
    if (!showMonthlyPassState(*this, PASS, nodeActivated.get(), textTimeLeft)) return;
    const bool ready = isDailyRewardReady();
    for (const auto& marker : listMarkerReadyClaim)
        if (engine::GameObject* m = marker.get()) m->setActive(ready);
}

void ItemValueMonthlyPass::onClick() {
    if (!ProductPackageHelper::isPurchasedMonthlyPass(PASS)) {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        if (!canvas) return;
        // The dialog's callback may run after this tile is gone, so it holds a Ref and checks it
        // instead of capturing this.
        engine::Ref<ItemValueMonthlyPass> self(this);
        canvas->showDialogBuyValueMonthlyPass()->setActionOnRightButtonClick([self] {
            if (self) self->buyPackage();
        });
        return;
    }
    if (!isDailyRewardReady()) {
        GameToast::show(LocalizationHelper::getLocalizedText(InventoryText::TERM_COMEBACK_TOMORROW), InventoryText::TOAST_SECONDS);
        return;
    }
    const std::vector<PackageItem> list = dailyReward();
    // The step is counted before the window opens, so the claim does not wait for the player to
    // close it.
    TimedRewardHelper::countToNextReward(DAILY, 1);
    // Closing the window triggers the event that MainUIPanel answers by refreshing the red dots of
    // its pages.
    if (Popup* window = PopupListPackageReward::show(list, LocalizationHelper::getLocalizedText(InventoryText::TERM_VALUE_MONTH_PASS), true))
        window->setOnClosedListener([] { CheckNotificationEvent::trigger(); });
}

void ItemValueMonthlyPass::showRewardList() {
    ProductPackageHelper::setMonthlyPassPurchased(PASS, true);
    // The first day's reward comes with the purchase, and that day's claim is used.
    std::vector<PackageItem> list = ProductPackageHelper::getListPackageItem(packageType, 1);
    // The daily items are appended to the package's own, so a single window presents both.
    for (const PackageItem& item : dailyReward()) list.push_back(item);
    PopupListPackageReward::show(list, std::string(InventoryText::DESCRIPTION_PACKAGE), true);
    TimedRewardHelper::countToNextReward(DAILY, 1);
}

void ItemValueMonthlyPass::refreshNotification() {
    // A refresh that comes before the package is loaded is ignored; onEnable draws the tile after
    // loading it.
    if (packageAsset) showPackage();
}

bool ItemValueMonthlyPass::hasNotification() { return ProductPackageHelper::isPurchasedMonthlyPass(PASS) && isDailyRewardReady(); }
