/*
 * Opens the report window; without a canvas the click does nothing.
 */
#include "Meta/ReportMeta.h"

#include "Kestrum/UI/CanvasGlobal.h"

void ReportMeta::onClick() {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupReport();
}
