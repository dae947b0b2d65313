// The survivor-style run's windows.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Game/Brakkan/Windows/PopupCharacterInfoSvv.h"
#include "Game/Brakkan/Windows/PopupResultSurvivor.h"
#include "Game/Brakkan/Windows/PopupSelectLevelSvv.h"
#include "Game/Brakkan/Windows/PopupTalentSurvivor.h"

Popup* CanvasGlobal::showPopupResultSurvivor(GameResult gameResult) {
    auto* window = openPopup<PopupResultSurvivor>();
    // The window can be null; then the result goes nowhere from here and the caller sees the null.
    if (window) window->setData(gameResult);
    return window;
}

Popup* CanvasGlobal::showPopupSelectLevelSvv() {
    PopupSelectLevelSvv::registerTemplate();
    return openPopup<PopupSelectLevelSvv>();
}

Popup* CanvasGlobal::showPopupCharacterInfoSvv(int32_t index) {
    // The template has to be registered before the window is asked for; after the first call this
    // returns at once.
    PopupCharacterInfoSvv::registerTemplate();
    auto* window = openPopup<PopupCharacterInfoSvv>();
    // setData clamps the index, so one past the end shows the last hero.
    if (window) window->setData(index);
    return window;
}

Popup* CanvasGlobal::showPopupTalentSurvivor() {
    PopupTalentSurvivor::registerTemplate();
    return openPopup<PopupTalentSurvivor>();
}
