// Gem and gear windows.
#include "Kestrum/UI/CanvasGlobal.h"

#include <tuple>

#include "Helper/GemRecords.h"
#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/GearType.h"

Popup* CanvasGlobal::showPopupGemSupplyBox(GemSupplyType gemSupplyType) {
    return openPopupByName("PopupGemSupplyBox", std::tuple{gemSupplyType});
}
Popup* CanvasGlobal::showPopupOpenGemChest(GemSupplyType supplyType, const std::vector<PackageItem>& listItem) {
    Popup* window = openPopupByName("PopupOpenGemChest", std::tuple{supplyType, listItem});
    if (!window) showPopupListPackageReward(listItem, "", true);
    return window;
}

Popup* CanvasGlobal::showPopupGearInfo(GearType gearType, const std::vector<GemData>& listGemData) {
    return openPopupByName("PopupGearInfo", std::tuple{gearType, listGemData});
}

Popup* CanvasGlobal::showPopupInlayGem(const GemData& gemData, float anchorPosY) {
    return openPopupByName("PopupInlayGem", std::tuple{gemData, anchorPosY});
}

Popup* CanvasGlobal::showPopupCombineGem(const std::vector<std::vector<GemData>>& listGems,
                                         std::function<void()> onCombinedCallback) {
    return openPopupByName("PopupCombineGem", std::tuple{listGems, std::move(onCombinedCallback)});
}

Popup* CanvasGlobal::showPopupAttribute() { return openPopupByName("PopupAttribute"); }
