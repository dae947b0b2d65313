// The meta windows: settings, first run, stamina, pass, daily features, rating, packs. Each opener
// registers its window's template on first use.
#include "Kestrum/UI/CanvasGlobal.h"

#include <utility>

#include "Helper/WorkshopHelper.h"
#include "Helper/WorkshopInfo.h"
#include "Kestrum/UI/DialogListener.h"
#include "Popup/PopupAchievement.h"
#include "Popup/PopupBanners.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupDailyReward.h"
#include "Popup/PopupFreeAdTicket.h"
#include "Popup/PopupRating.h"
#include "Popup/PopupReport.h"
#include "Popup/PopupSelectLanguage.h"
#include "Popup/PopupSetting.h"
#include "Popup/PopupStory.h"
#include "Popup/PopupSurvivalPass.h"
#include "Popup/PopupWheel.h"
#include "Popup/PopupWorkshop.h"

// Settings needs no data, so the pointer from openPopup goes straight back to the caller. The
// other openers without arguments work the same way, some of them dropping the pointer.
Popup* CanvasGlobal::showPopupSetting() {
    PopupSetting::registerTemplate();
    return openPopup<PopupSetting>();
}

Popup* CanvasGlobal::showPopupSelectLanguage() {
    PopupSelectLanguage::registerTemplate();
    return openPopup<PopupSelectLanguage>();
}

Popup* CanvasGlobal::showPopupStory() {
    PopupStory::registerTemplate();
    return openPopup<PopupStory>();
}

Popup* CanvasGlobal::showPopupFreeAdTicket() {
    PopupFreeAdTicket::registerTemplate();
    return openPopup<PopupFreeAdTicket>();
}

Popup* CanvasGlobal::showPopupBuyStamina() {
    PopupBuyStamina::registerTemplate();
    return openPopup<PopupBuyStamina>();
}

Popup* CanvasGlobal::showPopupBuyHeart() {
    PopupBuyHeart::registerTemplate();
    return openPopup<PopupBuyHeart>();
}

// Returns nothing, so a caller cannot tell from here whether the pass window opened.
void CanvasGlobal::showPopupSurvivalPass() {
    PopupSurvivalPass::registerTemplate();
    openPopup<PopupSurvivalPass>();
}

void CanvasGlobal::showPopupAchievement() {
    PopupAchievement::registerTemplate();
    openPopup<PopupAchievement>();
}

Popup* CanvasGlobal::showPopupDailyReward() {
    PopupDailyReward::registerTemplate();
    return openPopup<PopupDailyReward>();
}

Popup* CanvasGlobal::showPopupWheel() {
    PopupWheel::registerTemplate();
    return openPopup<PopupWheel>();
}

void CanvasGlobal::showPopupWorkshop() {
    PopupWorkshop::registerTemplate();
    openPopup<PopupWorkshop>();
}

Popup* CanvasGlobal::showPopupRating() {
    PopupRating::registerTemplate();
    return openPopup<PopupRating>();
}

void CanvasGlobal::showPopupReport() {
    PopupReport::registerTemplate();
    openPopup<PopupReport>();
}

Popup* CanvasGlobal::showPopupPuzzleTargetStatus(const std::string& status) {
    PopupPuzzleTargetStatus::registerTemplate();
    auto* window = openPopup<PopupPuzzleTargetStatus>();
    // The status text is set after opening, on the window just made; with none open the text is
    // dropped and the caller receives null.
    if (window) window->setStatus(status);
    return window;
}

// Returns nothing and reports no failure: when the window does not open, upgradeCallback is
// destroyed uncalled by this method, so a caller must not count on it running.
void CanvasGlobal::showPopupWorkshopUpgrade(PackageRewardType rewardType, const WorkshopInfo& workshopInfo,
                                            std::function<void()> upgradeCallback) {
    PopupWorkshopUpgrade::registerTemplate();
    if (auto* window = openPopup<PopupWorkshopUpgrade>()) window->setData(rewardType, workshopInfo, std::move(upgradeCallback));
}

// The caller gets a listener in every case, never null. It is tied to a dialog only when one
// opened; otherwise this method leaves it unattached and no button press will come through it.
std::shared_ptr<DialogListener> CanvasGlobal::showDialogConfirmAccelerateUpgrade(int32_t priceAmount) {
    // Made before the dialog, so that it exists on both paths and can be returned at the end.
    auto listener = std::make_shared<DialogListener>();
    DialogConfirmAccelerateUpgrade::registerTemplate();
    if (auto* dialog = openPopup<DialogConfirmAccelerateUpgrade>()) {
        // Only the displayed price; nothing is charged here.
        dialog->setTextAmount(priceAmount);
        dialog->setListener(listener);
    }
    return listener;
}
