// The canvas's openers of the home's own windows. Each opener
// registers its window's template on first use.
#include "Kestrum/UI/CanvasGlobal.h"

#include <utility>

#include "Game/Home/Windows/PopupAttribute.h"
#include "Game/Home/Windows/PopupGearInfo.h"
#include "Game/Home/Windows/PopupInlayGem.h"
#include "Game/Home/Windows/PopupMagicBook.h"
#include "Game/Home/Windows/PopupNickName.h"
#include "Game/Home/Windows/PopupTalentTowerDefense.h"
#include "Game/Home/Windows/PopupTalentVessim.h"
#include "Game/Home/Windows/PopupTutorialSelectStage.h"
#include "Game/Home/Windows/PopupUpgradedMagicBook.h"
#include "Game/Home/Windows/PopupValuePack.h"
#include "Helper/GearType.h"
#include "Helper/GemRecords.h"
#include "Helper/GemData.h"
#include "Helper/GemSupplyBoxHelper.h"
#include "Helper/MagicBookHelper.h"
#include "Helper/WorkshopHelper.h"
#include "Kestrum/UI/DialogListener.h"
#include "Records/SkillAsset/SkillEnums.h"

// The shared pointer is taken by value and moved on, so the caller's own reference stays
// untouched. If no window opens, the reference held by the parameter is simply released on return.
Popup* CanvasGlobal::showPopupMagicBook(std::shared_ptr<const SkillAsset> skillAsset) {
    PopupMagicBook::registerTemplate();
    auto* window = openPopup<PopupMagicBook>();
    if (window) window->setData(std::move(skillAsset));
    return window;
}

// Takes the same asset type as showPopupMagicBook, but opens a separate window class with its own
// template.
Popup* CanvasGlobal::showPopupUpgradedMagicBook(std::shared_ptr<const SkillAsset> skillAsset) {
    PopupUpgradedMagicBook::registerTemplate();
    auto* window = openPopup<PopupUpgradedMagicBook>();
    if (window) window->setData(std::move(skillAsset));
    return window;
}

Popup* CanvasGlobal::showPopupTalentVessim() {
    PopupTalentVessim::registerTemplate();
    return openPopup<PopupTalentVessim>();
}

// While PopupGearInfo::instance() is set, ItemGemInlay cards filled with setData show their remove
// button instead of the inlay button, and taps on filled ItemGemInlaid slots are passed to this
// window.
Popup* CanvasGlobal::showPopupGearInfo(GearType gearType, const std::vector<GemData>& listGemData) {
    PopupGearInfo::registerTemplate();
    auto* window = openPopup<PopupGearInfo>();
    if (window) window->setData(gearType, listGemData);
    return window;
}

// The window opened here is the one that the inlay button of an ItemGemInlay card calls, through
// PopupInlayGem::instance(). The gem and the vertical position are handed over together, after the
// window has been created.
Popup* CanvasGlobal::showPopupInlayGem(const GemData& gemData, float anchorPosY) {
    PopupInlayGem::registerTemplate();
    auto* window = openPopup<PopupInlayGem>();
    if (window) window->setData(gemData, anchorPosY);
    return window;
}

Popup* CanvasGlobal::showPopupAttribute() {
    PopupAttribute::registerTemplate();
    return openPopup<PopupAttribute>();
}

Popup* CanvasGlobal::showPopupTutorialSelectStage() {
    PopupTutorialSelectStage::registerTemplate();
    return openPopup<PopupTutorialSelectStage>();
}

Popup* CanvasGlobal::showPopupNickName() {
    PopupNickName::registerTemplate();
    return openPopup<PopupNickName>();
}

// Differs from the other openers here in two ways: it registers through registerTemplates, and it
// returns nothing, so a caller can't tell from the call whether a window opened.
void CanvasGlobal::showPopupValuePack() {
    PopupValuePack::registerTemplates();
    openPopup<PopupValuePack>();
}

Popup* CanvasGlobal::showPopupTalentTowerDefense() {
    PopupTalentTowerDefense::registerTemplate();
    return openPopup<PopupTalentTowerDefense>();
}
