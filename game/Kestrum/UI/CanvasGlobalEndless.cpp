// The preparation and buff windows of the endless night. Each opener registers its window's
// template on first use.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Popup/PopupEndlessBuff.h"
#include "Popup/PopupReadyEndless.h"

Popup* CanvasGlobal::showPopupReadyEndless() {
    PopupReadyEndless::registerTemplate();
    return openPopup<PopupReadyEndless>();
}
Popup* CanvasGlobal::showPopupEndlessBuff() {
    PopupEndlessBuff::registerTemplate();
    return openPopup<PopupEndlessBuff>();
}
