// The preparation and card windows of the reaper night. Each opener registers its window's
// template on first use.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Popup/PopupPickSoulReaper.h"
#include "Popup/PopupReadyReaper.h"
#include "Popup/PopupReaperBuff.h"
#include "Popup/PopupStartReaperGame.h"

Popup* CanvasGlobal::showPopupPickSoulReaper() {
    PopupPickSoulReaper::registerTemplate();
    return openPopup<PopupPickSoulReaper>();
}
Popup* CanvasGlobal::showPopupReadyReaper() {
    PopupReadyReaper::registerTemplate();
    return openPopup<PopupReadyReaper>();
}
Popup* CanvasGlobal::showPopupStartReaperGame() {
    PopupStartReaperGame::registerTemplate();
    return openPopup<PopupStartReaperGame>();
}
Popup* CanvasGlobal::showPopupReaperBuff() {
    PopupReaperBuff::registerTemplate();
    return openPopup<PopupReaperBuff>();
}
