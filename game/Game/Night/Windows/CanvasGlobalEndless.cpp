// The preparation and buff windows of the endless night. Each opener registers its window's
// template on first use.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Game/Night/Windows/PopupEndlessBuff.h"
#include "Game/Night/Windows/PopupReadyEndless.h"

Popup* CanvasGlobal::showPopupReadyEndless() {
    PopupReadyEndless::registerTemplate();
    return openPopup<PopupReadyEndless>();
}
Popup* CanvasGlobal::showPopupEndlessBuff() {
    PopupEndlessBuff::registerTemplate();
    return openPopup<PopupEndlessBuff>();
}
