// Gem and gear windows.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Helper/GemRecords.h"
#include "Helper/GemData.h"
#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/GearType.h"
#include "Popup/PopupCombineGem.h"
#include "Popup/PopupGemSupplyBox.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupOpenGemChest.h"

Popup* CanvasGlobal::showPopupGemSupplyBox(GemSupplyType gemSupplyType) {
    PopupGemSupplyBox::registerTemplate();
    auto* window = openPopup<PopupGemSupplyBox>();
    // The supply type can be given only after opening, since it goes to the window object itself.
    if (window) window->setData(gemSupplyType);
    return window;
}

// The chest's gems are credited by whoever opened it: without the opening they are still shown.
Popup* CanvasGlobal::showPopupOpenGemChest(GemSupplyType supplyType, const std::vector<PackageItem>& listItem) {
    PopupOpenGemChest::registerTemplate();
    auto* window = openPopup<PopupOpenGemChest>();
    if (window) window->setData(supplyType, listItem);
    else PopupListPackageReward::show(listItem, PopupKit::localizedOr("gem_chest_opened", "Gems from the chest"), false);
    // Still null after the fallback above: the reward list shown instead is not returned, so null
    // here does not mean that the player saw nothing.
    return window;
}

Popup* CanvasGlobal::showPopupCombineGem(const std::vector<std::vector<GemData>>& listGems,
                                         std::function<void()> onCombinedCallback) {
    PopupCombineGem::registerTemplate();
    auto* window = openPopup<PopupCombineGem>();
    // The callback is moved into the window only on this branch. Without a window it is destroyed
    // with the parameter, and this method does not call it.
    if (window) window->setData(listGems, std::move(onCombinedCallback));
    return window;
}
