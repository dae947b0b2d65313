#include "Meta/MetaServices.h"

#include <map>
#include <utility>

#include "Kestrum/UI/DialogListener.h"
#include "engine/core/Log.h"

namespace {

struct Entries {
    std::map<MetaWindow, std::function<Popup*()>> windows;
    std::function<void(AirdropKind, bool)> airdrop;
    MetaServices::WorkshopUpgradeOpener workshopUpgrade;
    std::function<std::shared_ptr<DialogListener>(int32_t)> accelerateDialog;
    std::function<bool()> runControllerCheck;
};

Entries& entries() {
    static Entries e;
    return e;
}

const char* windowName(MetaWindow window) {
    switch (window) {
        case MetaWindow::DailyReward: return "showPopupDailyReward";
        case MetaWindow::Wheel: return "showPopupWheel";
        case MetaWindow::Workshop: return "showPopupWorkshop";
        case MetaWindow::Rating: return "showPopupRating";
        case MetaWindow::NickName: return "showPopupNickName";
        case MetaWindow::Report: return "showPopupReport";
    }
    return "showPopup";
}

void reportMissing(const std::string& what) { engine::Log::warning("meta: " + what + " is not available yet"); }

}  // namespace

void MetaServices::setWindowOpener(MetaWindow window, std::function<Popup*()> opener) {
    if (opener) entries().windows[window] = std::move(opener);
    else entries().windows.erase(window);
}

Popup* MetaServices::showPopup(MetaWindow window) {
    const auto it = entries().windows.find(window);
    if (it == entries().windows.end()) {
        reportMissing(windowName(window));
        return nullptr;
    }
    return it->second();
}

void MetaServices::setAirdropOpener(std::function<void(AirdropKind, bool)> opener) { entries().airdrop = std::move(opener); }

bool MetaServices::showPopupAirdrop(AirdropKind reward, bool willGetFree) {
    if (!entries().airdrop) {
        reportMissing("showPopupAirdrop");
        return false;
    }
    entries().airdrop(reward, willGetFree);
    return true;
}

void MetaServices::setWorkshopUpgradeOpener(WorkshopUpgradeOpener opener) { entries().workshopUpgrade = std::move(opener); }

bool MetaServices::showPopupWorkshopUpgrade(PackageRewardType rewardType, const WorkshopInfo& info,
                                            std::function<void()> upgradeCallback) {
    if (!entries().workshopUpgrade) {
        reportMissing("showPopupWorkshopUpgrade");
        return false;
    }
    entries().workshopUpgrade(rewardType, info, std::move(upgradeCallback));
    return true;
}

void MetaServices::setAccelerateDialogOpener(std::function<std::shared_ptr<DialogListener>(int32_t)> opener) {
    entries().accelerateDialog = std::move(opener);
}

std::shared_ptr<DialogListener> MetaServices::showDialogConfirmAccelerateUpgrade(int32_t priceAmount) {
    if (!entries().accelerateDialog) {
        reportMissing("showDialogConfirmAccelerateUpgrade");
        return nullptr;
    }
    return entries().accelerateDialog(priceAmount);
}

void MetaServices::setRunControllerCheck(std::function<bool()> check) { entries().runControllerCheck = std::move(check); }

bool MetaServices::isRunControllerAlive() { return entries().runControllerCheck && entries().runControllerCheck(); }

void MetaServices::clear() { entries() = Entries{}; }
