// Tower-defence windows and the pause window the tower-defence and survivor-style runs share.
// Each opener registers its window's template on first use.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Popup/PopupCharacterInfoTd.h"
#include "Popup/PopupGamePause.h"
#include "Popup/PopupSelectLevel.h"

Popup* CanvasGlobal::showPopupGamePause() {
    PopupGamePause::registerTemplate();
    return openPopup<PopupGamePause>();
}

Popup* CanvasGlobal::showPopupCharacterInfoTd(int32_t index) {
    PopupCharacterInfoTd::registerTemplate();
    auto* window = openPopup<PopupCharacterInfoTd>();
    if (window) window->setData(index);
    return window;
}

Popup* CanvasGlobal::showPopupSelectLevel() {
    PopupSelectLevel::registerTemplate();
    return openPopup<PopupSelectLevel>();
}
