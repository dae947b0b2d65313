// Gem and gear windows.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Helper/GemRecords.h"
#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/GearType.h"
#include "Popup/PopupAttribute.h"
#include "Popup/PopupCombineGem.h"
#include "Popup/PopupGearInfo.h"
#include "Popup/PopupGemSupplyBox.h"
#include "Popup/PopupInlayGem.h"
#include "Popup/PopupKit.h"
#include "Popup/PopupListPackageReward.h"
#include "Popup/PopupOpenGemChest.h"

// Opens gem and gear popups in one fixed order: register the popup's template, open the popup by
// type, then hand over its data. Registration comes before openPopup so that the template is known
// by the time the window is requested. An opener returns the pointer it got, so callers must
// expect null, and setData is skipped in that case. The chest opener alone has a substitute for a
// popup that does not open.
Popup* CanvasGlobal::showPopupGemSupplyBox(GemSupplyType gemSupplyType) {
    PopupGemSupplyBox::registerTemplate();
    auto* window = openPopup<PopupGemSupplyBox>();
    if (window) window->setData(gemSupplyType);
    return window;
}

// The chest's gems are credited by whoever opened it: without the opening they are still shown.
Popup* CanvasGlobal::showPopupOpenGemChest(GemSupplyType supplyType, const std::vector<PackageItem>& listItem) {
    PopupOpenGemChest::registerTemplate();
    auto* window = openPopup<PopupOpenGemChest>();
    // The return value stays null when the reward list stands in for this popup, so null here does
    // not mean that nothing was shown.
    if (window) window->setData(supplyType, listItem);
    else PopupListPackageReward::show(listItem, PopupKit::localizedOr("gem_chest_opened", "Gems from the chest"), false);
    return window;
}

Popup* CanvasGlobal::showPopupGearInfo(GearType gearType, const std::vector<GemData>& listGemData) {
    PopupGearInfo::registerTemplate();
    auto* window = openPopup<PopupGearInfo>();
    if (window) window->setData(gearType, listGemData);
    return window;
}

Popup* CanvasGlobal::showPopupInlayGem(const GemData& gemData, float anchorPosY) {
    PopupInlayGem::registerTemplate();
    auto* window = openPopup<PopupInlayGem>();
    if (window) window->setData(gemData, anchorPosY);
    return window;
}

Popup* CanvasGlobal::showPopupCombineGem(const std::vector<std::vector<GemData>>& listGems,
                                         std::function<void()> onCombinedCallback) {
    PopupCombineGem::registerTemplate();
    auto* window = openPopup<PopupCombineGem>();
    // The callback moves into the popup only when one opened. Otherwise it is destroyed with the
    // parameter and never runs, so a caller must not wait for it after a null return.
    if (window) window->setData(listGems, std::move(onCombinedCallback));
    return window;
}

Popup* CanvasGlobal::showPopupAttribute() {
    PopupAttribute::registerTemplate();
    return openPopup<PopupAttribute>();
}
