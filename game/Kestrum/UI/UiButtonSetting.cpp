/*
 * Forwards the click to the global canvas; without one, nothing opens.
 */
#include "Kestrum/UI/UiButtonSetting.h"

#include "Kestrum/UI/CanvasGlobal.h"

void UiButtonSetting::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupSetting();
}
