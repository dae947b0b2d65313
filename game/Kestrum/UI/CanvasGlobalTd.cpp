// Tower-defence windows and the pause window the tower-defence and survivor-style runs share.
// Each opener registers its window's template on first use.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Popup/PopupCharacterInfoTd.h"
#include "Popup/PopupGamePause.h"
#include "Popup/PopupPlayerLoseTd.h"
#include "Popup/PopupSelectLevel.h"
#include "Popup/PopupSelectLevelTd.h"
#include "Popup/PopupTalentTowerDefense.h"

// Opens these windows by type rather than by name, and returns null to the caller when openPopup
// does. Only the character info window takes data, so the other openers have nothing to do after
// the open.
Popup* CanvasGlobal::showPopupGamePause() {
    PopupGamePause::registerTemplate();
    return openPopup<PopupGamePause>();
}
Popup* CanvasGlobal::showPopupSelectLevelTd() {
    PopupSelectLevelTd::registerTemplate();
    return openPopup<PopupSelectLevelTd>();
}
Popup* CanvasGlobal::showPopupPlayerLoseTd() {
    PopupPlayerLoseTd::registerTemplate();
    return openPopup<PopupPlayerLoseTd>();
}
Popup* CanvasGlobal::showPopupCharacterInfoTd(int32_t index) {
    PopupCharacterInfoTd::registerTemplate();
    auto* window = openPopup<PopupCharacterInfoTd>();
    // The index can be set only on an opened window, so it is dropped when there is none. It is
    // passed on as given, without a range check here.
    if (window) window->setData(index);
    return window;
}
Popup* CanvasGlobal::showPopupSelectLevel() {
    PopupSelectLevel::registerTemplate();
    return openPopup<PopupSelectLevel>();
}
Popup* CanvasGlobal::showPopupTalentTowerDefense() {
    PopupTalentTowerDefense::registerTemplate();
    return openPopup<PopupTalentTowerDefense>();
}
