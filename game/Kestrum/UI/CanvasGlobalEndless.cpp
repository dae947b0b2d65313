// The preparation and buff windows of the endless night.
#include "Kestrum/UI/CanvasGlobal.h"

Popup* CanvasGlobal::showPopupReadyEndless() { return openPopupByName("PopupReadyEndless"); }
Popup* CanvasGlobal::showPopupEndlessBuff() { return openPopupByName("PopupEndlessBuff"); }
