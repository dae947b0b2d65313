// Tower-defence windows and the pause window the tower-defence and survivor-style runs share.
#include "Kestrum/UI/CanvasGlobal.h"

#include <tuple>

Popup* CanvasGlobal::showPopupGamePause() { return openPopupByName("PopupGamePause"); }
Popup* CanvasGlobal::showPopupSelectLevelTd() { return openPopupByName("PopupSelectLevelTd"); }
Popup* CanvasGlobal::showPopupPlayerLoseTd() { return openPopupByName("PopupPlayerLoseTd"); }
Popup* CanvasGlobal::showPopupCharacterInfoTd(int32_t index) {
    return openPopupByName("PopupCharacterInfoTd", std::tuple{index});
}
Popup* CanvasGlobal::showPopupSelectLevel() { return openPopupByName("PopupSelectLevel"); }
Popup* CanvasGlobal::showPopupTalentTowerDefense() { return openPopupByName("PopupTalentTowerDefense"); }
