// The canvas's openers of the tower-defence mode's own windows. Each opener
// registers its window's template on first use.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Game/TowerDefense/Windows/PopupPlayerLoseTd.h"
#include "Game/TowerDefense/Windows/PopupSelectLevelTd.h"

Popup* CanvasGlobal::showPopupSelectLevelTd() {
    PopupSelectLevelTd::registerTemplate();
    return openPopup<PopupSelectLevelTd>();
}

Popup* CanvasGlobal::showPopupPlayerLoseTd() {
    PopupPlayerLoseTd::registerTemplate();
    return openPopup<PopupPlayerLoseTd>();
}
