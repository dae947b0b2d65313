/*
 * Opens the wheel window if there is a canvas and logs the click either way.
 */
#include "Meta/WheelMeta.h"

#include "Helper/AnalyticHelper.h"
#include "Kestrum/UI/CanvasGlobal.h"

void WheelMeta::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupWheel();
    AnalyticHelper::logEventClickButton(enumName(AnalyticFeature::Wheel));
}
