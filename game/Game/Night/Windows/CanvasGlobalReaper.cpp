// The preparation and card windows of the reaper night. Each opener registers its window's
// template on first use.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Game/Night/Windows/PopupPickSoulReaper.h"
#include "Game/Night/Windows/PopupReadyReaper.h"
#include "Game/Night/Windows/PopupReaperBuff.h"
#include "Game/Night/Windows/PopupStartReaperGame.h"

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
