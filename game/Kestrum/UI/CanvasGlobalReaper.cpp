// The preparation and buff windows of the reaper night.
#include "Kestrum/UI/CanvasGlobal.h"

Popup* CanvasGlobal::showPopupPickSoulReaper() { return openPopupByName("PopupPickSoulReaper"); }
Popup* CanvasGlobal::showPopupReadyReaper() { return openPopupByName("PopupReadyReaper"); }
Popup* CanvasGlobal::showPopupStartReaperGame() { return openPopupByName("PopupStartReaperGame"); }
Popup* CanvasGlobal::showPopupReaperBuff() { return openPopupByName("PopupReaperBuff"); }
