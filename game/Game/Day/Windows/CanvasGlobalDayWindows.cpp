// The canvas's openers of the day mode's own windows. Each opener
// registers its window's template on first use.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Game/Day/Windows/PopupBossWheel.h"
#include "Game/Day/Windows/PopupResult.h"
#include "Game/Day/Windows/PopupSpellPreview.h"

Popup* CanvasGlobal::showPopupBossWheel() {
    PopupBossWheel::registerTemplate();
    return openPopup<PopupBossWheel>();
}

Popup* CanvasGlobal::showPopupResult() {
    PopupResult::registerTemplate();
    return openPopup<PopupResult>();
}

Popup* CanvasGlobal::showPopupSpellPreview() {
    PopupSpellPreview::registerTemplate();
    return openPopup<PopupSpellPreview>();
}
