// The reward list window that every mode and meta feature shows.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Popup/PopupListPackageReward.h"

// With a window, alsoSaveReward is passed on to it; without one, the rewards are credited here if
// the flag is set. Just one of the branches runs, so this method does not credit twice.
PopupListPackageReward* CanvasGlobal::showPopupListPackageReward(const std::vector<PackageItem>& listReward,
                                                                 const std::string& description, bool alsoSaveReward) {
    PopupListPackageReward::registerTemplates();
    auto* window = openPopup<PopupListPackageReward>();
    if (window) {
        window->setData(listReward, description, alsoSaveReward);
    } else if (alsoSaveReward) {
        // The rewards were earned: credited even when their window cannot be shown.
        PopupListPackageReward::creditWithoutWindow(listReward);
    }
    // Null even when the rewards were credited without a window.
    return window;
}

// Shorthand for a single reward: Gold with amount 50 becomes a list of one item and takes the same
// path.
PopupListPackageReward* CanvasGlobal::showPopupListPackageReward(PackageRewardType rewardType, int32_t amount,
                                                                 const std::string& description, bool alsoSaveReward) {
    return showPopupListPackageReward(std::vector<PackageItem>{PackageItem(rewardType, amount)}, description, alsoSaveReward);
}

Popup* CanvasGlobal::showRewardList(const std::vector<PackageItem>& rewards, const std::string& description,
                                    bool alsoSaveReward) {
    return PopupListPackageReward::show(rewards, description, alsoSaveReward);
}
