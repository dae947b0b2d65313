// The level-up pick of the day run and of the survivor-style run.
#include "Kestrum/UI/CanvasGlobal.h"

#include "Popup/PopupUpgradeSkill.h"

Popup* CanvasGlobal::showPopupUpgradeSkill() {
    PopupUpgradeSkill::registerTemplate();
    return openPopup<PopupUpgradeSkill>();
}
