// The preparation and buff windows of the endless and reaper nights.
#include "Kestrum/UI/CanvasGlobal.h"

// Requests each window by name alone: no template is registered here and no argument is passed,
// and the result of openPopupByName goes back to the caller unchanged.
Popup* CanvasGlobal::showPopupReadyEndless() { return openPopupByName("PopupReadyEndless"); }
Popup* CanvasGlobal::showPopupPickSoulReaper() { return openPopupByName("PopupPickSoulReaper"); }
Popup* CanvasGlobal::showPopupReadyReaper() { return openPopupByName("PopupReadyReaper"); }
Popup* CanvasGlobal::showPopupStartReaperGame() { return openPopupByName("PopupStartReaperGame"); }
Popup* CanvasGlobal::showPopupEndlessBuff() { return openPopupByName("PopupEndlessBuff"); }
Popup* CanvasGlobal::showPopupReaperBuff() { return openPopupByName("PopupReaperBuff"); }
